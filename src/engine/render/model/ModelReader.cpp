/*
 * Turns the nodes of a model into pieces and colliders, then has Merge bake the pieces.
 * PartReader::Read handles one part: it checks the keys, works out the copies, reads a body for
 * each and adds the placed result to its target. ReadBody calls Read again for nested parts and
 * included files, so matrices build up from the inside out. Styles pass down by value, so a part's
 * changes reach what it contains but not its siblings.
 */
#include "engine/content/Content.h"
#include "engine/content/Reader.h"
#include "engine/math/Random.h"
#include "engine/render/model/Copies.h"
#include "engine/render/model/Merge.h"
#include "engine/render/model/Palette.h"
#include "engine/render/model/PartValues.h"
#include "engine/render/model/ShapeReader.h"

namespace ossmark {
namespace {

constexpr int deepestNesting = 32;
constexpr float finestBevelFromAfar = 0.06f;

constexpr std::array<std::string_view, 13> commonKeys{"at",    "on",   "turn",   "scale",   "color", "top", "glow",
                                                      "alpha", "vary", "shadow", "palette", "solid", "seed"};

/// What a part takes over from the parts around it.
struct Style {
    Palette palette;
    Paint paint;
    int depth = 0;
};

/// Pieces, and colliders as unit cubes, in one space.
struct Assembly {
    void Move(const Mat4& place) {
        for (Piece& piece : pieces) piece.matrix = place * piece.matrix;
        for (Mat4& collider : colliders) collider = place * collider;
    }

    void Add(Assembly other) {
        // After the swap the other list is empty, so the insertion below adds nothing twice.
        if (pieces.empty()) std::swap(pieces, other.pieces);
        pieces.insert(pieces.end(), std::move_iterator(other.pieces.begin()), std::move_iterator(other.pieces.end()));
        colliders.insert(colliders.end(), other.colliders.begin(), other.colliders.end());
    }

    [[nodiscard]] Bounds Measure(const Mat4& place) const {
        Bounds bounds;
        for (const Piece& piece : pieces) {
            const Mat4 matrix = place * piece.matrix;
            // Points are transformed one by one because the box around a turned box would come out
            // too large, and parts placed with "on" would float.
            for (const Vec3& point : piece.shape->points) bounds.Add(Vec3(matrix * Vec4(point, 1)));
        }
        for (const Mat4& collider : colliders)
            bounds.Add(Bounds{Vec3(-0.5f), Vec3(0.5f)}.Transformed(place * collider));
        return bounds;
    }

    std::vector<Piece> pieces;
    std::vector<Mat4> colliders;
};

Mat4 BoxMatrix(const Vec3& center, const Vec3& size) {
    return Pose{.position = center, .scale = size}.ToMatrix();
}

// The reverse of BoxMatrix: the columns hold the box's axes, and their lengths are its sizes. A
// box of size (2, 1, 4) has a z column of length 4.
Pose BoxPose(const Mat4& box) {
    const Vec3 x(box[0]), y(box[1]), z(box[2]);
    return {Vec3(box[3]), LookRotation(z, y), {length(x), length(y), length(z)}};
}

void CheckKeys(const Node& part) {
    const ShapeKind* kind = ShapeKind::Of(part);
    int bodies = kind ? 1 : 0;
    for (const Node& entry : part.Entries()) {
        const std::string& key = entry.Key();
        if (key == "parts" || key == "model" || key == "collider") {
            ++bodies;
        } else if (!(kind && kind->HasOption(key)) && std::ranges::count(commonKeys, key) == 0 && !Copies::IsKey(key)) {
            entry.Fail(fmt::format("unknown key \"{}\" for this part", key));
        }
    }
    // ReadPiece depends on this: a part that has none of the three other bodies must have a shape
    // kind, which it uses without a check.
    if (bodies != 1) part.Fail("a part is exactly one of: a shape, \"parts\", \"model\" or \"collider\"");
}

Style Restyled(Style style, const Node& part, Random& random) {
    if (++style.depth > deepestNesting) part.Fail("the model includes itself");
    Paint& paint = style.paint;
    // The part's own palette comes first, so that the colours below can use its names.
    if (const Node* colors = part.Find("palette")) style.palette.Declare(*colors, random);
    if (const Node* color = part.Find("color")) {
        paint.color = style.palette.Read(*color, random);
        // A new colour drops the top inherited from outside, which would otherwise still cover the
        // upper faces; the part's own top follows.
        paint.top.reset();
    }
    if (const Node* top = part.Find("top")) paint.top = style.palette.Read(*top, random);
    if (const Node* fade = part.Find("fade")) paint.fade = style.palette.Read(*fade, random);
    if (const Node* shadow = part.Find("shadow")) paint.shadow = shadow->Bool();
    paint.glow = FloatOr(part, "glow", paint.glow);
    paint.alpha = FloatOr(part, "alpha", paint.alpha);
    paint.vary = FloatOr(part, "vary", paint.vary);
    return style;
}

Piece ReadPiece(const Node& part, const Style& style, Random& random) {
    const ShapeKind& kind = *ShapeKind::Of(part);
    const auto read = [&](float bevel) {
        return std::make_shared<Shape>(kind.Read(part, style.palette, bevel, random));
    };
    const float bevel = FloatOr(part, "bevel", 0);
    Piece piece{.shape = read(bevel), .paint = style.paint};
    // Only a fine bevel, such as 0.03, gets a second shape without it. From 0.06 on, or with no
    // bevel, both pointers share one shape, which Merge recognises by comparing them.
    piece.unbevelled = bevel > 0 && bevel < finestBevelFromAfar ? read(0) : piece.shape;
    piece.seed = random.Next();
    piece.paint.isLand = kind.form == ShapeKind::Form::Land;
    if (kind.form == ShapeKind::Form::Flat) piece.paint.shadow = false;
    return piece;
}

class PartReader {
public:
    explicit PartReader(const Content& content) : content(content) {}

    /// Adds the part with all its copies.
    void Read(const Node& part, const Style& outer, uint64_t seed, Assembly& target) {
        CheckKeys(part);
        const Node* ownSeed = part.Find("seed");
        Random random(seed + (ownSeed ? ownSeed->Int() : 0));
        const Vec3 home = Vec3Or(part, "at", Vec3Or(part, "on", Vec3(0)));
        const Copies copies(part, home, random);

        Assembly all;
        // The body is read anew for each place with a fresh seed, so lists of colours may turn out
        // differently from copy to copy.
        for (const Mat4& place : copies.places) {
            Assembly body = ReadBody(part, outer, Random(random.Next()));
            body.Move(place * Placement(part, home, body));
            all.Add(std::move(body));
        }
        // Each mirror reflects what the earlier ones added as well: 3 places and 2 mirrors make 3,
        // then 6, then 12 bodies.
        for (const Mat4& mirror : copies.mirrors) {
            Assembly image = all;
            image.Move(mirror);
            all.Add(std::move(image));
        }
        target.Add(std::move(all));
    }

private:
    [[nodiscard]] Assembly ReadBody(const Node& part, const Style& outer, Random random) {
        const Style style = Restyled(outer, part, random);
        Assembly body;
        if (const Node* parts = part.Find("parts")) {
            for (const Node& child : parts->Items()) Read(child, style, random.Next(), body);
        } else if (const Node* address = part.Find("model")) {
            Read(Included(*address), style, random.Next(), body);
        } else if (const Node* size = part.Find("collider")) {
            body.colliders.push_back(BoxMatrix(Vec3(0), size->AsVec3()));
        } else {
            body.pieces.push_back(ReadPiece(part, style, random));
        }
        if (const Node* solid = part.Find("solid")) {
            // Measured before placement, so the box later turns and scales with the part. It
            // replaces the colliders of nested parts, and false just removes them.
            const Bounds bounds = body.Measure(Mat4(1));
            body.colliders.clear();
            if (solid->Bool()) body.colliders.push_back(BoxMatrix(bounds.Center(), bounds.Size()));
        }
        return body;
    }

    static Mat4 Placement(const Node& part, const Vec3& home, const Assembly& body) {
        Pose pose{home, TurnOf(part), Vec3Or(part, "scale", Vec3(1))};
        // Lifts the part until its lowest point, after turn and scale, is at the height of home.
        // With home at 2 and the lowest point at 1.5, it rises by 0.5.
        if (part.Find("on")) pose.position.y += home.y - body.Measure(pose.ToMatrix()).least.y;
        return pose.ToMatrix();
    }

    const Node& Included(const Node& address) {
        // Each file is parsed once per reader. The references stay valid while nested includes add
        // more, since a map does not move its entries, and the palettes hold views of the keys in
        // these nodes.
        const auto [entry, isNew] = included.try_emplace(address.Text());
        if (isNew) entry->second = content.Parse(address.Text(), &address);
        return entry->second;
    }

    const Content& content;
    std::map<std::string, Node> included;
};

}  // namespace

Model Model::Assemble(std::span<const Node> parts, std::span<const Node> palettes, const Content& content) {
    Random random;
    Style style{Palette(content)};
    // Of two palettes that declare the same name, the earlier one wins.
    for (const Node& colors : palettes) style.palette.Declare(colors, random);
    Assembly assembly;
    PartReader reader(content);
    for (const Node& part : parts) reader.Read(part, style, random.Next(), assembly);
    return Merge(assembly.pieces);
}

void Model::Read(const Node& node, Reader& reader) {
    Assembly assembly;
    PartReader(reader.content).Read(node, {Palette(reader.content)}, 0, assembly);
    *this = Merge(assembly.pieces);
    // Comes after the assignment above, which replaces the whole model, including its colliders.
    for (const Mat4& collider : assembly.colliders) colliders.push_back(BoxPose(collider));
}

}  // namespace ossmark
