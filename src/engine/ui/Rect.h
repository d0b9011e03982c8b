#pragma once

#include <optional>

#include "base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/Frame.h"

namespace ossmark {

class Node;
class Reader;

/// A point or a part of a rectangle, in fractions from its bottom left. In content it is [x, y], [x0, y0, x1, y1] or
/// one of Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Stretch, TopEdge, BottomEdge,
/// LeftEdge and RightEdge.
struct Anchor : Box {
    void Read(const Node& node, Reader& reader);
};

enum class Fit { None, Width, Height, Both };
OSSMARK_ENUM(Fit, None, Width, Height, Both)

/// Places its object in the parent's rectangle, in canvas units with y up. An object without one covers its parent.
/// Every answer is worked out when it is asked for, so there is no layout to rebuild.
class Rect final : public Component {
public:
    static void Describe(Type<Rect>& type);

    [[nodiscard]] Vec2 Size() const;
    [[nodiscard]] Frame GetFrame() const;

    /// Moves the pivot to a pixel of the screen.
    void SetScreenPosition(Vec2 pixel);

    /// Spans the parent's height and this much of its width.
    void SetRightAnchor(float fraction) { anchor = Anchor{{{0, 0}, {fraction, 1}}}; }

    /// With none, an axis that has a size is centred and one that has not is stretched.
    std::optional<Anchor> anchor;

    /// The point that is placed, scaled about and turned about. With none it is the anchor's middle.
    std::optional<Vec2> pivot;

    /// The anchored position; "at" in content.
    Vec2 position{0};

    /// Added to what the anchor spans.
    Vec2 size{0};

    /// Left, top, right and bottom, taken off what the anchor spans.
    Vec4 inset{0};

    /// Anticlockwise. The scale is the object's.
    float angle = 0;

    /// Takes its size from its Text or Layout.
    Fit fit = Fit::None;

    /// Its share of the room left over in a row or column.
    float grow = 0;

    /// Keeps to its anchor although the parent has a Layout.
    bool floating = false;

private:
    friend class Layout;
    friend Frame PlaceIn(const Frame& parent, const SceneObject& object);

    static constexpr float unbounded = 1e6f;

    [[nodiscard]] bool Fits(int axis) const;
    [[nodiscard]] Box Span() const;
    [[nodiscard]] Vec2 Preferred(Vec2 room) const;
    [[nodiscard]] Vec2 Fitted(Vec2 room) const;

    /// Given by the parent's Layout.
    std::optional<Box> slot;
};

/// Where any object of the interface is.
Frame FrameOf(const SceneObject& object);

/// The same from its parent's frame, once the parent's Layout has arranged it.
Frame PlaceIn(const Frame& parent, const SceneObject& object);

}  // namespace ossmark
