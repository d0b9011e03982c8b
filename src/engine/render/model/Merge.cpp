/*
 * Bakes placed, painted shapes into one vertex list and one index list. The constructor measures
 * all pieces, then sends each through Add, which picks its layers, and AddFace, which writes the
 * vertices and hands the triangles to a draft per layer and tile. Finish strings the drafts
 * together, so that a tile becomes one run of indices with its own bounds. The buffers for the
 * current shape and face are members, reused from one to the next.
 */
#include "engine/render/model/Merge.h"

#include <map>

#include "engine/math/Random.h"

namespace ossmark {
namespace {

constexpr float tileSize = 6;
constexpr float largestSingleTile = 30;
constexpr float speckSize = 0.11f;
constexpr float smallestShadow = 0.07f;  // Square metres.

/// Sides darken towards the model's y = 0, which stands it on the ground.
constexpr float footShade = 0.22f;
constexpr float footHeight = 0.9f;

/// A set of layers, one bit for each.
using Layers = unsigned;
constexpr Layers fine = 1 << Model::Fine, coarse = 1 << Model::Coarse, shadow = 1 << Model::Shadow;

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f);
}

int8_t ToSignedByte(float value) {
    return static_cast<int8_t>(std::clamp(value, -1.f, 1.f) * 127);
}

class Merger {
public:
    explicit Merger(std::span<const Piece> pieces) {
        Bounds whole;
        size_t corners = 0;
        for (const Piece& piece : pieces) {
            whole.Add(piece.shape->Measure().Transformed(piece.matrix));
            corners += piece.shape->corners.size();
            if (piece.unbevelled != piece.shape) corners += piece.unbevelled->corners.size();
        }
        model.vertices.reserve(corners);
        // This needs the bounds of all pieces, hence the separate loop before: AddFace and TileAt
        // read the flag from the first face on. Height does not count.
        model.tiled = std::max(whole.Size().x, whole.Size().z) > largestSingleTile;
        for (const Piece& piece : pieces) {
            Add(piece);
            ++pieceIndex;
        }
    }

    Model Finish() {
        model.indices.reserve(indexCount);
        for (size_t layer = 0; layer < Model::LayerCount; ++layer) {
            for (const auto& [key, draft] : drafts[layer]) {
                model.layers[layer].push_back({draft.bounds, static_cast<uint32_t>(model.indices.size()),
                                               static_cast<uint32_t>(draft.indices.size())});
                model.indices.insert(model.indices.end(), draft.indices.begin(), draft.indices.end());
                model.bounds.Add(draft.bounds);
            }
        }
        // The model is a member, so a plain return would copy it. Moving it out means that Finish
        // can run only once.
        return std::move(model);
    }

private:
    struct TileDraft {
        Bounds bounds;
        std::vector<uint32_t> indices;
    };
    using TileKey = std::array<int, 3>;
    using Drafts = std::map<TileKey, TileDraft>;

    void Add(const Piece& piece) {
        const Paint& paint = piece.paint;
        // One see-through point is enough to put the whole piece in the translucent layer and no
        // other. A plane with a soft edge ends up here, and so casts no shadow.
        const bool translucent = paint.alpha * paint.color.a < 1 || (paint.fade && paint.fade->a < 1) ||
                                 std::ranges::any_of(piece.shape->tints, [](const Color& tint) { return tint.a < 1; });
        if (translucent) return Add(piece, *piece.shape, 1 << Model::Translucent);
        if (paint.isLand) return Add(piece, *piece.shape, 1 << Model::Land);

        const Vec3 size = piece.shape->Measure().Transformed(piece.matrix).Size();
        const float longest = std::max({size.x, size.y, size.z});
        const float broadestSide = std::max({size.x * size.y, size.y * size.z, size.z * size.x});
        const bool shownFromAfar = longest > speckSize || paint.glow > 0;
        // The sizes are those after placement. A plate of 0.2 by 0.01 by 0.3 is long enough for
        // the coarse layer, but its broadest side of 0.06 is too small for a shadow.
        const Layers plain =
            (shownFromAfar ? coarse : 0) | (paint.shadow && broadestSide > smallestShadow ? shadow : 0);
        if (piece.unbevelled == piece.shape) return Add(piece, *piece.shape, fine | plain);
        Add(piece, *piece.shape, fine);
        Add(piece, *piece.unbevelled, plain);
    }

    void Add(const Piece& piece, const Shape& shape, Layers layers) {
        points.clear();
        for (const Vec3& point : shape.points) points.emplace_back(piece.matrix * Vec4(point, 1));
        vertexAtPoint.assign(points.size(), std::nullopt);
        shapeBounds = shape.Measure();

        // A reflection turns the winding around, which would make the faces look inwards.
        // Reversing their corners undoes that.
        const bool mirrored = glm::determinant(glm::mat3(piece.matrix)) < 0;
        auto corner = shape.corners.begin();
        for (const int size : shape.faceSizes) {
            face.assign(corner, corner + size);
            corner += size;
            if (mirrored) std::ranges::reverse(face);
            AddFace(piece, shape, layers);
        }
    }

    void AddFace(const Piece& piece, const Shape& shape, Layers layers) {
        const Vec3 area = FaceNormal(points, face);
        // A face without area has no direction, and normalizing it would divide by almost zero.
        if (SqrLength(area) < 1e-14f) return;
        const Vec3 normal = glm::normalize(area);

        // What is large stays upright, so neither the sun nor a distant camera sees its undersides.
        if (model.tiled && normal.y < -0.9f) layers &= ~(coarse | shadow);
        const auto first = static_cast<uint32_t>(model.vertices.size());

        // Faces in one plane share their brightness, so that a cap made of triangles looks whole.
        const glm::ivec3 facing = glm::round(normal * 20.f);
        // Each rounded component lies between -20 and 20, which is 41 values, so facings get
        // distinct numbers; straight up is 20 * 41 = 820. The unbevelled shape uses the same seed,
        // so its matching sides keep their brightness. On land the vertex index makes each face
        // differ.
        const uint64_t variety = piece.paint.isLand ? first : (facing.x * 41 + facing.y) * 41 + facing.z;
        const float brightness = 1 + Random(piece.seed + variety).Range(-piece.paint.vary, piece.paint.vary);

        for (const int point : face) {
            // The size before the push is the index of the vertex about to be added, so this has
            // to come first.
            if (!vertexAtPoint[point]) vertexAtPoint[point] = model.vertices.size();
            model.vertices.push_back(MakeVertex(piece.paint, shape, point, normal, brightness));
        }
        Triangulate();
        for (int layer = 0; layer < Model::LayerCount; ++layer) {
            if (layers >> layer & 1) AddTriangles(static_cast<Model::Layer>(layer), first);
        }
    }

    void Triangulate() {
        faceBounds = {};
        for (const int point : face) faceBounds.Add(points[point]);
        fan.clear();
        // A fan from the first corner fits convex faces only. Triangles without area are left out,
        // such as those where the inner points of a disc without a hole coincide.
        for (uint32_t i = 2; i < face.size(); ++i) {
            const Vec3& hub = points[face[0]];
            if (SqrLength(cross(points[face[i - 1]] - hub, points[face[i]] - hub)) == 0) continue;
            for (const uint32_t corner : {0u, i - 1, i}) fan.push_back(corner);
        }
    }

    void AddTriangles(Model::Layer layer, uint32_t firstVertex) {
        TileDraft& tile = TileAt(layer, points[face[0]]);
        // The first corner decides the tile for the whole face. A face may reach beyond it, so the
        // bounds grow by all its corners.
        tile.bounds.Add(faceBounds);
        for (const uint32_t corner : fan) {
            // A shadow needs no normals, so its faces share their corners.
            tile.indices.push_back(layer == Model::Shadow ? *vertexAtPoint[face[corner]] : firstVertex + corner);
        }
        indexCount += fan.size();
    }

    Model::Vertex MakeVertex(const Paint& paint, const Shape& shape, int point, const Vec3& normal, float brightness) {
        Color color = paint.color;
        if (paint.fade) {
            color =
                Lerp(color, *paint.fade, InverseLerp(shapeBounds.least.y, shapeBounds.most.y, shape.points[point].y));
        }
        // This covers slopes of up to about 41 degrees and replaces the fade, while the tint below
        // still applies.
        if (paint.top && normal.y > 0.75f) color = *paint.top;
        if (!shape.tints.empty()) color = color * shape.tints[point];

        // Uses the height in the model, whereas the fade uses the height within the shape. An
        // upright wall at 0.45 gets a foot of 0.5 and loses 11 percent of its brightness; a level
        // face loses none.
        const float foot = InverseLerp(footHeight, 0, points[point].y) * (1 - std::abs(normal.y));
        const float shade = Lerp(brightness * (1 - footShade * foot), 1.f, paint.glow);
        return {
            points[point],
            {ToSignedByte(normal.x), ToSignedByte(normal.y), ToSignedByte(normal.z), ToSignedByte(paint.glow)},
            {ToByte(color.r * shade), ToByte(color.g * shade), ToByte(color.b * shade), ToByte(color.a * paint.alpha)}};
    }

    /// Tiles sort from south to north, which is front to back for the game's camera. What is translucent keeps the
    /// order in which it was written.
    TileDraft& TileAt(Model::Layer layer, const Vec3& point) {
        const int coat = layer == Model::Translucent ? pieceIndex : 0;
        // The map sorts by this key, so the order of its members is the order of drawing: piece,
        // then z, then x. At x = 10 the tile is 2, which spans 9 to 15.
        const TileKey key =
            model.tiled ? TileKey{coat, RoundToInt(point.z / tileSize), RoundToInt(point.x / tileSize)} : TileKey{};
        auto& tile = latest[layer];
        // Remembering the last tile saves a search while faces stay in it. The pointer holds
        // because a map does not move its entries when others are added.
        if (!tile || tile->first != key) tile = &*drafts[layer].try_emplace(key).first;
        return tile->second;
    }

    Model model;
    std::array<Drafts, Model::LayerCount> drafts;
    std::array<Drafts::value_type*, Model::LayerCount> latest{};
    size_t indexCount = 0;
    int pieceIndex = 0;

    // Of the shape being added.
    std::vector<Vec3> points;
    std::vector<std::optional<uint32_t>> vertexAtPoint;
    Bounds shapeBounds;

    // Of the face being added.
    std::vector<int> face;
    Bounds faceBounds;
    std::vector<uint32_t> fan;  ///< Its triangles, as places in `face`.
};

}  // namespace

Model Merge(std::span<const Piece> pieces) {
    return Merger(pieces).Finish();
}

}  // namespace ossmark
