/*
 * Sorts a frame's meshes into runs that take one instanced call each, and keeps their models in
 * graphics buffers while they are in use. Prepare must come first: it culls, uploads, sorts the
 * entries and writes an instance for each at the same index. Draw then finds a group's entries and
 * splits them into runs for DrawRun. Tiled models go one at a time, with their visible indices
 * gathered afresh.
 */
#include "engine/render/gpu/MeshBatches.h"

#include "engine/render/gpu/Shaders.h"

namespace ossmark {
namespace {

/// Except scenery, which is large and in view for as long as it is needed.
constexpr uint64_t framesKeptUnused = 600;

}  // namespace

void MeshBatches::Prepare(const DrawList& list, const Frustum& camera, const Frustum& sun, float fineRange) {
    ++frame;
    std::erase_if(uploads,
                  [&](const auto& entry) { return entry.second.keptUntil < frame || entry.second.model.expired(); });

    entries.clear();
    for (const DrawList::Mesh& mesh : list.meshes) {
        const Bounds bounds = mesh.model->bounds.Transformed(mesh.matrix);
        // A mesh outside the camera's view may still cast a shadow into it, so a mesh can yield a
        // caster entry, a visible one or both.
        const bool seen = camera.Touches(bounds), casts = mesh.shadows && sun.Touches(bounds);
        if (!seen && !casts) continue;
        const Upload* upload = &Uploaded(*mesh.model);
        // A negative determinant means that the matrix mirrors the model, which reverses the
        // winding of its triangles.
        const bool mirrored = glm::determinant(glm::mat3(mesh.matrix)) < 0;
        if (casts) entries.push_back({Group::Casters, 0, upload, false, mirrored, &mesh});
        if (!seen) continue;

        const Vec3& eye = list.camera.position;
        // The nearest point of the box decides, so an eye inside it is at distance 0. A box that
        // starts 50 metres ahead is coarse if fineRange is 40, however far back it reaches.
        const Vec3 nearest = mesh.model->tiled ? Flat(eye) : glm::clamp(eye, bounds.least, bounds.most);
        const bool coarse = distance(nearest, eye) > fineRange;
        const Group opaque = mesh.model->tiled ? Group::Scenery : Group::Opaque;
        entries.push_back({mesh.blend == Blend::Opaque ? opaque : Group::SeeThrough, static_cast<int>(mesh.blend),
                           upload, coarse, mirrored, &mesh});
    }
    // Draw relies on this order: it finds a group by binary search and expects equal keys side by
    // side. The address breaks ties.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.Key(), entry.mesh); });

    instances.clear();
    for (const Entry& entry : entries) {
        const DrawList::Mesh& mesh = *entry.mesh;
        // The columns of the transpose are the rows of the matrix. The fourth is (0, 0, 0, 1) for
        // an affine matrix, so three are enough.
        const Mat4 rows = glm::transpose(mesh.matrix);
        // An arc of 60 gives 0.5. A full one gives -2, which lies below every cosine.
        const float arcCosine = mesh.arc < 180 ? std::cos(mesh.arc * degreesToRadians) : -2;
        instances.push_back({rows[0], rows[1], rows[2], mesh.color.ToVec4(), mesh.overlay.ToVec4(),
                             Vec4(mesh.glow, mesh.rim, mesh.glitch, mesh.blend == Blend::Additive ? 0 : 1),
                             Vec4(arcCosine, mesh.scanLines, mesh.scanOffset, 0)});
    }
    instanceBuffer.Upload(GL_ARRAY_BUFFER, instances);
}

void MeshBatches::Draw(Group group, Model::Layer layer, const Mat4& projection, RenderStatistics& statistics) {
    const auto members = std::ranges::equal_range(entries, group, {}, &Entry::group);
    for (auto first = members.begin(); first != members.end();) {
        const auto differs = [&](const Entry& entry) { return entry.Key() != first->Key(); };
        // Tiles are culled with their own mesh's matrix, so two tiled meshes cannot share a run.
        const auto end = first->mesh->model->tiled ? first + 1 : std::find_if(first, members.end(), differs);
        DrawRun({first, end}, layer == Model::Fine && first->coarse ? Model::Coarse : layer, projection, statistics);
        first = end;
    }
}

void MeshBatches::DrawRun(std::span<const Entry> run, Model::Layer layer, const Mat4& projection,
                          RenderStatistics& statistics) {
    const Entry& first = run.front();
    const Model& model = *first.mesh->model;
    if (model.layers[layer].empty()) return;

    glFrontFace(first.mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(first.upload->attributes.Id());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    // The index in entries is also the index in instances, so the run must be a view of entries,
    // not a copy. The attributes start there because the draw call counts instances from 0.
    const size_t start = static_cast<size_t>(&first - entries.data()) * sizeof(Instance);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        gl::SetAttribute(FirstOfInstance + i, 4, GL_FLOAT, sizeof(Instance), start + i * sizeof(Vec4), 1);
    }
    // The index buffer's binding belongs to the vertex array, so that must be bound before
    // GatherTiles uploads.
    const Model::Tile drawn = model.tiled ? GatherTiles(first, layer, projection) : model.layers[layer].front();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(drawn.count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(drawn.first * sizeof(uint32_t)),
                            static_cast<GLsizei>(run.size()));
    ++statistics.drawCalls;
    statistics.triangles += drawn.count / 3 * run.size();
}

Model::Tile MeshBatches::GatherTiles(const Entry& entry, Model::Layer layer, const Mat4& projection) {
    const Model& model = *entry.mesh->model;
    // With the mesh's matrix included, the frustum is in the model's own space, where the tile
    // bounds are.
    const Frustum frustum(projection * entry.mesh->matrix);
    gathered.clear();
    for (const Model::Tile& tile : model.layers[layer]) {
        const auto first = model.indices.begin() + tile.first;
        if (frustum.Touches(tile.bounds)) gathered.insert(gathered.end(), first, first + tile.count);
    }
    gatheredBuffers[layer].Upload(GL_ELEMENT_ARRAY_BUFFER, gathered);
    return {.count = static_cast<uint32_t>(gathered.size())};
}

const MeshBatches::Upload& MeshBatches::Uploaded(const Model& model) {
    Upload& upload = uploads[&model];
    // Prepare drops an upload once keptUntil is below frame: scenery last used in frame 10 goes in
    // frame 12, other models in 611.
    upload.keptUntil = frame + (model.tiled ? 1 : framesKeptUnused);
    // A new entry's weak pointer is empty and counts as expired, so it goes on to the upload.
    if (!upload.model.expired()) return upload;

    using Vertex = Model::Vertex;
    upload.model = model.shared_from_this();
    upload.serial = ++uploadCount;
    glBindVertexArray(upload.attributes.Id());
    upload.vertices.Upload(GL_ARRAY_BUFFER, model.vertices, GL_STATIC_DRAW);
    // Tiled models get their indices from GatherTiles at each draw instead.
    if (!model.tiled) upload.indices.Upload(GL_ELEMENT_ARRAY_BUFFER, model.indices, GL_STATIC_DRAW);
    gl::SetAttribute(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(NormalAndGlow, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normalAndGlow));
    gl::SetAttribute(VertexColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    return upload;
}

}  // namespace ossmark
