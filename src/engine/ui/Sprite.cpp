/*
 * Reads sprites and icons from content nodes into plain data for drawing. Sprite::Read takes
 * either a lone icon or a list of shapes, a model, or both. ReadShape turns circles, boxes and
 * stars into point outlines, while icons and text keep one point as their centre. Icon names are
 * looked up in the font's variable list, which is loaded at the first lookup and kept.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Type.h"
#include "engine/render/Model.h"

namespace ossmark {
namespace {

constexpr const char* iconList = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";
constexpr uint64_t maxIconListSize = 1 << 20;

template <class T>
void ReadIfGiven(const Node& node, std::string_view key, T& value, Reader& reader) {
    if (const Node* entry = node.Find(key)) Codec<T>::Read(*entry, value, reader);
}

// Adds 13 points, both ends included. As y runs down here, quarter 0 is the bottom right corner, 1
// the bottom left, 2 the top left and 3 the top right.
void AddArc(std::vector<Vec2>& points, Vec2 centre, float radius, int quarter) {
    constexpr int steps = 12;
    for (int step = 0; step <= steps; ++step) {
        const float angle = static_cast<float>(quarter * steps + step) / steps * pi / 2;
        points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
}

std::vector<Vec2> RoundedBox(Vec2 corner, Vec2 size, float radius) {
    std::vector<Vec2> points;
    AddArc(points, corner + size - radius, radius, 0);
    AddArc(points, corner + Vec2(radius, size.y - radius), radius, 1);
    AddArc(points, corner + radius, radius, 2);
    AddArc(points, corner + Vec2(size.x - radius, radius), radius, 3);
    return points;
}

std::vector<Vec2> Star(Vec2 centre, float outer, float inner, float tips) {
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * RoundToInt(tips); ++i) {
        const float angle = static_cast<float>(i) * pi / tips;
        // Angle 0 points up, so the first tip is at the top. Outer and inner points alternate: 5
        // tips give 10 points, 36 degrees apart.
        points.push_back(centre + Vec2(std::sin(angle), -std::cos(angle)) * (i % 2 ? inner : outer));
    }
    return points;
}

std::vector<Vec2> ReadPoints(const Node& node, Vec2 size, Reader& reader) {
    if (const Node* circle = node.Find("circle")) {
        const Vec3 numbers = circle->AsVec3();
        // A circle is a box whose radius is half its side, so all four arcs share one centre.
        return RoundedBox(Vec2(numbers) - numbers.z, Vec2(2 * numbers.z), numbers.z);
    }
    if (const Node* box = node.Find("box")) {
        auto numbers = ReadAs<std::vector<float>>(*box, reader);
        if (numbers.size() != 4 && numbers.size() != 5) box->Fail("expected [x, y, width, height, radius]");
        // A radius that was left out becomes 0, which gives square corners.
        numbers.resize(5);
        return RoundedBox({numbers[0], numbers[1]}, {numbers[2], numbers[3]}, numbers[4]);
    }
    if (const Node* star = node.Find("star")) {
        const auto [x, y, outer, inner, tips] = ReadAs<std::array<float, 5>>(*star, reader);
        if (tips < 2) star->Fail("a star has two points at least");
        return Star({x, y}, outer, inner, tips);
    }
    // Both are read alike; ReadShape gives a line its width, and that is what keeps it open.
    if (const Node* path = node.Find("line") ? node.Find("line") : node.Find("polygon")) {
        if (path->Items().size() < 2) path->Fail("expected two points at least");
        return ReadAs<std::vector<Vec2>>(*path, reader);
    }
    if (!node.Find("icon") && !node.Find("text")) node.Fail("expected circle, box, star, polygon, line, icon or text");
    return {node.Find("at") ? node["at"].AsVec2() : size / 2.0f};
}

Sprite::Shape ReadShape(const Node& node, Vec2 size, Reader& reader) {
    node.AllowKeys({"circle", "box", "star", "polygon", "line", "width", "icon", "text", "at", "size", "color",
                    "gradient", "outline", "outlineColor"});
    Sprite::Shape shape{.points = ReadPoints(node, size, reader), .glyphSize = size.y * 0.9f};
    // The theme's ink replaces the default black, and an outlineColor of the shape's own, read
    // further down, overrides both.
    if (const Color* ink = reader.content.FindColor("ink")) shape.outlineColor = *ink;
    if (node.Find("line")) shape.width = node["width"].Float();
    if (const Node* icon = node.Find("icon")) shape.icon = ReadAs<Icon>(*icon, reader).code;
    ReadIfGiven(node, "text", shape.text, reader);
    ReadIfGiven(node, "size", shape.glyphSize, reader);
    ReadIfGiven(node, "color", shape.color, reader);
    ReadIfGiven(node, "gradient", shape.gradient, reader);
    ReadIfGiven(node, "outline", shape.outline, reader);
    ReadIfGiven(node, "outlineColor", shape.outlineColor, reader);
    return shape;
}

Sprite::Shot ReadShot(const Node& node, Reader& reader) {
    Sprite::Shot shot{ReadAs<Asset<Model>>(node["model"], reader)};
    if (!shot.model) node.Fail("expected a model");
    ReadIfGiven(node, "yaw", shot.yaw, reader);
    ReadIfGiven(node, "pitch", shot.pitch, reader);
    ReadIfGiven(node, "fieldOfView", shot.fieldOfView, reader);
    ReadIfGiven(node, "zoom", shot.zoom, reader);
    ReadIfGiven(node, "offset", shot.offset, reader);
    ReadIfGiven(node, "span", shot.span, reader);
    return shot;
}

}  // namespace

void Sprite::Read(const Node& node, Reader& reader) {
    if (node.Find("icon")) {
        Shape& glyph = shapes.emplace_back(ReadShape(node, size, reader));
        // A lone icon gets an outline unless it names one, even if that is 0. In this form "size"
        // is the glyph's, and the sprite keeps its own size.
        if (!node.Find("outline")) glyph.outline = 5;
        return;
    }
    node.AllowKeys({"size", "shapes", "model", "yaw", "pitch", "fieldOfView", "zoom", "offset", "span"});
    // Must come before the shapes, which take their default centre and glyph size from it: a
    // height of 100 gives glyphs of 90.
    ReadIfGiven(node, "size", size, reader);
    if (size.x <= 0 || size.y <= 0) node.Fail("the size must be above 0");
    if (node.Find("model")) shot = ReadShot(node, reader);
    // A model may stand alone; shapes given beside it are read as well.
    if (shot && !node.Find("shapes")) return;
    for (const Node& shape : node["shapes"].Items()) shapes.push_back(ReadShape(shape, size, reader));
}

std::optional<Icon> Icon::Named(std::string_view name) {
    static const std::string list = ReadTextFile(iconList, maxIconListSize);
    // The quotes and colon make the whole name match, so "home" is not found inside
    // "home-outline".
    const std::string entry = fmt::format("\"{}\": ", name);
    const size_t found = list.find(entry);
    if (found == list.npos) return std::nullopt;
    // The code is hexadecimal, and strtoul stops at the first character that is no such digit:
    // "1F," gives 31.
    return Icon{static_cast<char32_t>(std::strtoul(&list[found + entry.size()], nullptr, 16))};
}

void Icon::Read(const Node& node, Reader&) {
    // A null node means no icon, with code 0, and is not an error. For an unknown name Fail must
    // not return, as `named` is read next.
    const std::optional<Icon> named = node.IsNull() ? Icon() : Named(node.Text());
    if (!named) node.Fail(fmt::format("unknown icon \"{}\"", node.Text()));
    *this = *named;
}

}  // namespace ossmark
