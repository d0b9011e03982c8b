#pragma once

#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/RenderSystem.h"

namespace ossmark {

/// A frame's meshes, culled and sorted into instanced draw calls.
class MeshBatches {
public:
    enum class Group { Casters, Scenery, Opaque, SeeThrough };

    /// Keeps what the camera or the sun sees. Meshes beyond `fineRange` metres will be drawn coarse.
    void Prepare(const DrawList& list, const Frustum& camera, const Frustum& sun, float fineRange);

    /// Asking for the fine layer gives the coarse one where that will do.
    void Draw(Group group, Model::Layer layer, const Mat4& projection, RenderStatistics& statistics);

private:
    /// A model in the driver's memory.
    struct Upload {
        std::weak_ptr<const Model> model;
        gl::VertexArray attributes;
        gl::Buffer vertices, indices;
        uint64_t serial = 0;
        uint64_t keptUntil = 0;  ///< A frame.
    };

    /// The instance attributes of the shaders, in their order.
    struct Instance {
        Vec4 rowX, rowY, rowZ, tint, overlay, finish, seeThrough;
    };

    struct Entry {
        /// Neighbours with equal keys share a draw call.
        [[nodiscard]] auto Key() const { return std::tuple(group, order, upload->serial, coarse, mirrored); }

        Group group;
        int order;
        const Upload* upload;
        bool coarse;
        bool mirrored;
        const DrawList::Mesh* mesh;
    };

    const Upload& Uploaded(const Model& model);
    void DrawRun(std::span<const Entry> run, Model::Layer layer, const Mat4& projection, RenderStatistics& statistics);

    /// Binds the indices of the tiles in view as one run, so that a whole location takes one call for each layer.
    Model::Tile GatherTiles(const Entry& entry, Model::Layer layer, const Mat4& projection);

    std::unordered_map<const Model*, Upload> uploads;
    uint64_t uploadCount = 0;
    uint64_t frame = 0;
    std::vector<Entry> entries;
    std::vector<Instance> instances;
    gl::Buffer instanceBuffer;
    std::vector<uint32_t> gathered;
    std::array<gl::Buffer, Model::LayerCount> gatheredBuffers;
};

}  // namespace ossmark
