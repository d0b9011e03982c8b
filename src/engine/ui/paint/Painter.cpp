/*
 * Turns shapes, sprites and glyphs into triangles in screen pixels and draws them together at the
 * end of the frame. Begin empties the lists and sets the scale; each drawing call then maps its
 * points through the current `look`, cuts the triangles by the clips in force and appends them to
 * one vertex list. Batches mark where the texture page changes, and triangles keep the order of
 * the calls, so later ones cover earlier ones. End uploads the list once and makes one draw call
 * to a batch. Colours are multiplied by alpha before they are stored.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/ui/paint/Atlas.h"

namespace ossmark {
namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 place;
out vec4 tint;
void main() {
    place = texturePoint;
    tint = color;
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1, -1), 0, 1);
})";

constexpr std::string_view fragmentShader = R"(
uniform sampler2D page;
in vec2 place;
in vec4 tint;
out vec4 result;
void main() {
#ifdef PLAIN
    result = tint;
#else
    result = texture(page, place) * tint;
#endif
})";

/// From this many pixels on, a software renderer gains more by not sampling than another call costs it.
constexpr float largeArea = 6000;
// In pixels a side; a larger sprite is baked at this size and stretched.
constexpr int largestPicture = 8000;

Vec2 Left(Vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

struct Painter::Gpu {
    gl::Program textured{vertexShader, fragmentShader};
    gl::Program untextured{vertexShader, fragmentShader, "#define PLAIN"};
    gl::VertexArray layout;
    gl::Buffer buffer;
};

Painter::Painter(World& world) : atlas(std::make_unique<Atlas>(world)), gpu(std::make_unique<Gpu>()) {}

// Defined here because Atlas and Gpu are incomplete types in the header, and unique_ptr needs them
// whole to delete them.
Painter::~Painter() = default;

void Painter::Begin(const Frame& screen) {
    canvasScale = screen.PixelsPerUnit();
    screenSize = glm::round(screen.box.Size() * canvasScale);
    look = {screen};
    vertices.clear();
    batches.clear();
    // The only moment at which pages may go: batches of the last frame are cleared, and none of
    // this frame refers to one yet.
    atlas->Trim();
}

void Painter::End() {
    if (vertices.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Fits premultiplied colours: the source is added as it is, with no second multiplication by
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(gpu->layout.Id());
    gpu->buffer.Upload(GL_ARRAY_BUFFER, vertices);
    gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texture));
    gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    // Uniforms belong to a program, so both need the size.
    for (const gl::Program* program : {&gpu->textured, &gpu->untextured}) {
        program->Use();
        glUniform2f(program->Uniform("screenSize"), screenSize.x, screenSize.y);
    }
    for (size_t i = 0; i < batches.size(); ++i) {
        const auto [page, first] = batches[i];
        const int end = i + 1 < batches.size() ? batches[i + 1].first : static_cast<int>(vertices.size());
        (page == plain ? gpu->untextured : gpu->textured).Use();
        if (page != plain) atlas->Bind(page);
        glDrawArrays(GL_TRIANGLES, first, end - first);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void Painter::Clip(Vec2 from, Vec2 to) {
    // The inverse transpose makes the sign on screen equal to that in the look's space, even when
    // the axes turn y over, so left stays left. The clip is then in pixels and holds after `look`
    // changes.
    const Vec2 normal = glm::transpose(glm::inverse(look.frame.axes)) * Left(to - from);
    clips.emplace_back(normal, -dot(normal, look.frame.ToScreen(from)));
}

void Painter::Clip(const Box& box) {
    Clip(box.min, box.min + Vec2(1, 0));
    Clip(box.max, box.max + Vec2(0, 1));
    Clip(box.max, box.max - Vec2(1, 0));
    Clip(box.min, box.min - Vec2(0, 1));
}

void Painter::Clip(Points polygon) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& next = polygon[(i + 1) % polygon.size()];
        // Points that nearly coincide give no usable direction for a line.
        if (SqrLength(next - polygon[i]) > 1e-3f) Clip(polygon[i], next);
    }
}

void Painter::Fill(Points polygon, const Shade& shade) {
    if (shade.from.a <= 0 && shade.to.a <= 0) return;
    // A fan from the first corner, which is why polygons must be convex. At least two points must
    // be there.
    const Vertex first = Corner(polygon[0], shade);
    Vertex last = Corner(polygon[1], shade);
    for (const Vec2& point : polygon.subspan(2)) {
        const Vertex next = Corner(point, shade);
        Triangle(first, std::exchange(last, next), next, plain);
    }
}

void Painter::FillSmooth(Points polygon, const Shade& shade) {
    innerEdge.clear();
    outerEdge.clear();
    for (size_t i = 0, count = polygon.size(); i < count; ++i) {
        const Vec2 before = Left(Normalized(polygon[i] - polygon[(i + count - 1) % count]));
        const Vec2 after = Left(Normalized(polygon[(i + 1) % count] - polygon[i]));
        // Moves both edges that meet here by half a pixel. At a right angle the normals (0, 1) and
        // (-1, 0) give (-1, 1) / 1, one unit from each edge before scaling. The 0.1 limits how far
        // a sharp corner shoots out.
        const Vec2 inwards = (before + after) / std::max(1 + dot(before, after), 0.1f) * Pixel() / 2.0f;
        innerEdge.push_back(polygon[i] + inwards);
        outerEdge.push_back(polygon[i] - inwards);
    }
    Fill(innerEdge, shade);
    // Fades to nothing over the pixel that straddles the true edge.
    Ring(innerEdge, shade, outerEdge, shade.Cleared());
}

void Painter::Ring(Points inner, const Shade& innerShade, Points outer, const Shade& outerShade) {
    if (std::max({innerShade.from.a, innerShade.to.a, outerShade.from.a, outerShade.to.a}) <= 0) return;
    // Starting from the last points closes the band.
    Vertex lastInner = Corner(inner.back(), innerShade), lastOuter = Corner(outer.back(), outerShade);
    for (size_t i = 0; i < inner.size(); ++i) {
        const Vertex nextInner = Corner(inner[i], innerShade), nextOuter = Corner(outer[i], outerShade);
        Triangle(lastInner, lastOuter, nextOuter, plain);
        Triangle(lastInner, nextOuter, nextInner, plain);
        lastInner = nextInner;
        lastOuter = nextOuter;
    }
}

// In steps, so that an object whose scale is animated needs only a few pictures.
float Painter::RasterScale() const {
    const float scale = look.frame.PixelsPerUnit() / canvasScale;
    // Steps are a factor of about 1.59 apart, between a quarter and twice the canvas scale: 1.2 is
    // drawn from a picture at 1, and 1.4 from one at 1.59.
    return canvasScale * std::exp2(std::clamp(std::round(std::log2(scale) * 1.5f) / 1.5f, -2.0f, 1.0f));
}

bool Painter::IsClippedAway(const Box& box) const {
    const std::array corners{box.min, box.At({1, 0}), box.max, box.At({0, 1})};
    // True only if one clip rejects all four corners. A box that merely several clips together
    // hide gives false, and Triangle drops it later.
    return std::ranges::any_of(clips, [&](const Vec3& clip) {
        return std::ranges::all_of(corners, [&](Vec2 at) { return dot(clip, Vec3(look.frame.ToScreen(at), 1)) < 0; });
    });
}

// A picture is made when it is first seen, so a long scrolling one can be spread over tiles.
void Painter::Draw(const Asset<Sprite>& sprite, const Box& box, const Shade& shade) {
    // `abs` is for mirrored boxes, whose size is negative on an axis.
    const glm::ivec2 pixels = glm::min(glm::ivec2(glm::round(glm::abs(box.Size()) * RasterScale())), largestPicture);
    if (pixels.x < 1 || pixels.y < 1 || IsClippedAway(box)) return;
    Quad({box.min, box.At({1, 0}), box.max, box.At({0, 1})}, atlas->Picture(sprite, pixels), shade);
}

void Painter::Draw(const Glyph& glyph, const Shade& shade) {
    const float scale = RasterScale();
    const Patch& patch = atlas->Glyph(glyph.typeface, glyph.code, glyph.size * scale, glyph.grow * scale);
    Vec2 origin = glyph.origin;
    // Only upright text at the canvas's own scale is snapped, so its baseline falls on a whole
    // pixel row: at row 10.3 the origin rises by 0.3 pixels to row 10. Turned or animated text
    // would jump.
    if (look.frame.axes[1] == Vec2(0, -canvasScale)) {
        const float row = look.frame.ToScreen(origin).y;
        origin.y -= (std::round(row) - row) / canvasScale;
    }
    const auto corner = [&](float x, float y) {
        const Vec2 offset = patch.place.At({x, y}) * glyph.size;
        return origin + offset + Vec2(offset.y * glyph.skew, 0);
    };
    Quad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, patch, shade);
}

Painter::Vertex Painter::Corner(Vec2 point, const Shade& shade) const {
    const Color color = shade.At(point);
    const Vec3 hue(color.r, color.g, color.b);
    // The grey weights add up to 1, so white stays white. The tint may brighten, hence the limit
    // of 1 before alpha is multiplied in.
    const Vec3 shown = Lerp(hue, Vec3(dot(hue, Vec3(0.3f, 0.55f, 0.15f))), look.grey) * Vec3(look.tint.ToVec4());
    return {look.frame.ToScreen(point), Atlas::white, Vec4(glm::min(shown, 1.0f), 1) * color.a * look.tint.a};
}

void Painter::Quad(const std::array<Vec2, 4>& corners, const Patch& patch, const Shade& shade) {
    static const std::array<Vec2, 4> fractions{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    std::array<Vertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = Corner(corners[i], shade);
        quad[i].texture = patch.texture.At(fractions[i]);
    }
    Triangle(quad[0], quad[2], quad[1], patch.page);
    Triangle(quad[3], quad[2], quad[0], patch.page);
}

void Painter::Triangle(const Vertex& a, const Vertex& b, const Vertex& c, int page) {
    const float area = std::abs(dot(Left(b.position - a.position), c.position - a.position)) / 2;
    // Written as a negation so that an area that is not a number is dropped too.
    if (!(area > 1e-3f)) return;
    piece.assign({a, b, c});
    for (size_t i = 0; i < clips.size() && !piece.empty(); ++i) Cut(clips[i]);
    if (piece.size() < 3) return;
    // Comes before the vertices are added, since a new batch starts at the present end of the
    // list.
    UsePage(page, area);
    for (size_t i = 2; i < piece.size(); ++i) vertices.insert(vertices.end(), {piece[0], piece[i - 1], piece[i]});
}

void Painter::Cut(const Vec3& clip) {
    const auto side = [&](const Vertex& vertex) {
        return clip.x * vertex.position.x + clip.y * vertex.position.y + clip.z;
    };
    // Spares the copy in the common case of a piece wholly inside.
    if (std::ranges::all_of(piece, [&](const Vertex& vertex) { return side(vertex) >= 0; })) return;
    cutPiece.clear();
    for (size_t i = 0; i < piece.size(); ++i) {
        const Vertex &from = piece[i], &to = piece[(i + 1) % piece.size()];
        if (side(from) >= 0) cutPiece.push_back(from);
        if ((side(from) >= 0) == (side(to) >= 0)) continue;
        // Where the edge crosses the line: distances 3 and -1 give 3 / 4. Texture and colour are
        // blended at the same place, so the cut does not show in them.
        const float t = side(from) / (side(from) - side(to));
        cutPiece.push_back(
            {Lerp(from.position, to.position, t), Lerp(from.texture, to.texture, t), Lerp(from.color, to.color, t)});
    }
    // A piece wholly outside comes out empty, which ends the loop in Triangle.
    piece.swap(cutPiece);
}

void Painter::UsePage(int page, float area) {
    if (!batches.empty()) {
        const int current = batches.back().page;
        // Small plain triangles may join a batch of page 0, because Corner gives them the white
        // point there. Other pages have no such point, and a large plain area is worth a batch of
        // its own.
        if (current == page || (page == plain && current == 0 && area < largeArea)) return;
    }
    batches.push_back({page, static_cast<int>(vertices.size())});
}

}  // namespace ossmark
