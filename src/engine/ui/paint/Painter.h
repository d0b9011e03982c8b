#pragma once

#include <memory>
#include <span>

#include "engine/content/Asset.h"
#include "engine/ui/Widget.h"
#include "engine/ui/paint/Fonts.h"

namespace ossmark {

class Atlas;
struct Patch;
struct Sprite;

/// A colour that may change from one point to another.
struct Shade {
    Shade(const Color& color) : from(color), to(color) {}
    Shade(const Color& from, const Color& to, Vec2 start, Vec2 end)
        : from(from), to(to), start(start), slope((end - start) / std::max(SqrLength(end - start), 1e-6f)) {}

    [[nodiscard]] Color At(Vec2 point) const { return Lerp(from, to, dot(point - start, slope)); }
    [[nodiscard]] Shade Cleared() const {
        Shade clear = *this;
        clear.from.a = clear.to.a = 0;
        return clear;
    }

    Color from, to;
    Vec2 start{0}, slope{0};
};

/// Gathers a frame's triangles and draws them in a few calls. It clips them itself, so clipping never splits a call.
/// Points are in the space of `look`, and polygons are convex and anticlockwise.
class Painter {
public:
    using Points = std::span<const Vec2>;

    struct Glyph {
        Typeface typeface;
        char32_t code;
        Vec2 origin;
        float size;
        float grow = 0;
        float skew = 0;
    };

    /// Lifts the clips that were added during its life.
    class ClipScope {
    public:
        explicit ClipScope(Painter& painter) : painter(painter), count(painter.clips.size()) {}
        ClipScope(const ClipScope&) = delete;
        ~ClipScope() { painter.clips.resize(count); }

    private:
        Painter& painter;
        size_t count;
    };

    explicit Painter(World& world);
    ~Painter();

    void Begin(const Frame& screen);
    void End();

    /// The length of a pixel.
    [[nodiscard]] float Pixel() const { return 1 / look.frame.PixelsPerUnit(); }

    /// Keeps what lies to the left of the line from one point through the other.
    void Clip(Vec2 from, Vec2 to);
    void Clip(const Box& box);
    void Clip(Points polygon);

    void Fill(Points polygon, const Shade& shade);

    /// With smooth edges; for polygons without very sharp corners.
    void FillSmooth(Points polygon, const Shade& shade);

    /// The band between two polygons with equally many points.
    void Ring(Points inner, const Shade& innerShade, Points outer, const Shade& outerShade);

    /// A box whose `min` and `max` are swapped on an axis mirrors the sprite.
    void Draw(const Asset<Sprite>& sprite, const Box& box, const Shade& shade);
    void Draw(const Glyph& glyph, const Shade& shade);

    Look look;

private:
    struct Vertex {
        Vec2 position;
        Vec2 texture;
        Vec4 color;
    };

    struct Batch {
        int page;
        int first;
    };

    struct Gpu;
    static constexpr int plain = -1;

    [[nodiscard]] float RasterScale() const;
    [[nodiscard]] Vertex Corner(Vec2 point, const Shade& shade) const;
    void Quad(const std::array<Vec2, 4>& corners, const Patch& patch, const Shade& shade);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, int page);
    void Cut(const Vec3& clip);
    [[nodiscard]] bool IsClippedAway(const Box& box) const;
    void UsePage(int page, float area);

    Vec2 screenSize{0};
    float canvasScale = 1;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    /// A pixel is kept where dot(clip, (x, y, 1)) is not negative.
    std::vector<Vec3> clips;
    std::vector<Vertex> piece, cutPiece;
    std::vector<Vec2> innerEdge, outerEdge;
    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<Gpu> gpu;
};

}  // namespace ossmark
