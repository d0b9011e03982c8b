#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bounds.h"

namespace ossmark {

class Content;
class Node;
class Reader;

/// A merged mesh, ready to draw. docs/models.md says how one is written.
struct Model : std::enable_shared_from_this<Model> {
    struct Vertex {
        Vec3 position;
        std::array<int8_t, 4> normalAndGlow;
        std::array<uint8_t, 4> color;
    };

    /// The sets of triangles. `Coarse` stands in for `Fine` far from the camera; `Land` takes the ground's grain.
    enum Layer { Fine, Coarse, Land, Translucent, Shadow, LayerCount };

    /// A run of indices that is culled on its own.
    struct Tile {
        Bounds bounds;
        uint32_t first = 0;
        uint32_t count = 0;
    };

    void Read(const Node& node, Reader& reader);

    /// Parts in the colours of some palettes, of which an earlier one wins.
    static Model Assemble(std::span<const Node> parts, std::span<const Node> palettes, const Content& content);

    [[nodiscard]] size_t TriangleCount(Layer layer) const {
        size_t count = 0;
        for (const Tile& tile : layers[layer]) count += tile.count / 3;
        return count;
    }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Each in the order of drawing. Unless the model is large enough to be `tiled`, a layer has one tile at most.
    std::array<std::vector<Tile>, LayerCount> layers;
    bool tiled = false;
    Bounds bounds;

    /// The solid boxes, each a unit cube in this pose.
    std::vector<Pose> colliders;
};

}  // namespace ossmark
