/*
 * Works out where an interface object is on the screen, afresh for each question. FrameOf and
 * FrameAround call each other up to a Canvas or the root, and PlaceIn then places one level at a
 * time on the way back down. A parent's Layout runs before its child is placed, since PlaceIn
 * reads the slot it hands out. Size, GetFrame and SetScreenPosition all rest on this walk, so each
 * costs a climb through the ancestors.
 */
#include "engine/ui/Rect.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UISystem.h"

namespace ossmark {
namespace {

/// The parent's frame, with its children arranged.
Frame FrameAround(const SceneObject& object) {
    const Frame frame = FrameOf(*object.Parent());
    if (Layout* layout = object.Parent()->GetComponent<Layout>()) layout->Arrange(frame.box);
    return frame;
}

}  // namespace

void Anchor::Read(const Node& node, Reader&) {
    static const std::map<std::string_view, Vec4> named{
        {"Center", Vec4(0.5f)},      {"Left", {0, 0.5f, 0, 0.5f}},   {"Right", {1, 0.5f, 1, 0.5f}},
        {"Top", {0.5f, 1, 0.5f, 1}}, {"Bottom", {0.5f, 0, 0.5f, 0}}, {"TopLeft", {0, 1, 0, 1}},
        {"TopRight", {1, 1, 1, 1}},  {"BottomLeft", {0, 0, 0, 0}},   {"BottomRight", {1, 0, 1, 0}},
        {"Stretch", {0, 0, 1, 1}},   {"TopEdge", {0, 1, 1, 1}},      {"BottomEdge", {0, 0, 1, 0}},
        {"LeftEdge", {0, 0, 0, 1}},  {"RightEdge", {1, 0, 1, 1}}};
    Vec4 corners;
    if (node.IsList()) {
        // Two numbers are a point and serve as both corners: [1, 0.5] becomes (1, 0.5, 1, 0.5),
        // the same as Right.
        corners = node.Items().size() == 2 ? Vec4(node.AsVec2(), node.AsVec2()) : node.AsVec4();
    } else if (const auto found = named.find(node.Text()); found != named.end()) {
        corners = found->second;
    } else {
        node.Fail(fmt::format("unknown anchor \"{}\"", node.Text()));
    }
    min = {corners.x, corners.y};
    max = {corners.z, corners.w};
}

void Rect::Describe(Type<Rect>& type) {
    type.Field("anchor", &Rect::anchor)
        .Field("pivot", &Rect::pivot)
        .Field("at", &Rect::position)
        .Field("size", &Rect::size)
        .Field("inset", &Rect::inset)
        .Field("angle", &Rect::angle)
        .Field("fit", &Rect::fit)
        .Field("grow", &Rect::grow)
        .Field("floating", &Rect::floating);
}

Frame Rect::GetFrame() const {
    return FrameOf(GetObject());
}

Vec2 Rect::Size() const {
    return GetFrame().box.Size();
}

void Rect::SetScreenPosition(Vec2 pixel) {
    const Frame parent = FrameAround(GetObject());
    // Both points are taken into the parent's space, where position is measured, so a scaled or
    // turned parent is allowed for. The object needs a parent.
    position += parent.ToLocal(pixel) - parent.ToLocal(PlaceIn(parent, GetObject()).origin);
}

bool Rect::Fits(int axis) const {
    return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}

Box Rect::Span() const {
    if (anchor) return *anchor;
    // A size of (200, 0) without a fit spans (0.5, 0) to (0.5, 1): centred across and stretched
    // upwards.
    const Vec2 reach(size.x == 0 && !Fits(0) ? 0.5f : 0, size.y == 0 && !Fits(1) ? 0.5f : 0);
    return {0.5f - reach, 0.5f + reach};
}

Vec2 Rect::Preferred(Vec2 room) const {
    Vec2 preferred(0);
    for (const auto& component : GetObject().Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) {
            preferred = glm::max(preferred, widget->PreferredSize(room));
        }
    }
    return preferred;
}

Vec2 Rect::Fitted(Vec2 room) const {
    if (fit == Fit::None) return room;
    // A fitted width is asked for with boundless room so that text is not wrapped; a fitted height
    // alone is measured at the real width.
    const Vec2 preferred = Preferred({Fits(0) ? unbounded : room.x, room.y});
    // On a fitted axis the size is a minimum, no longer an addition to the span.
    return {Fits(0) ? std::max(preferred.x, size.x) : room.x, Fits(1) ? std::max(preferred.y, size.y) : room.y};
}

Frame FrameOf(const SceneObject& object) {
    if (!object.Parent() || object.GetComponent<Canvas>()) return object.GetWorld().Get<UISystem>().ScreenFrame();
    return PlaceIn(FrameAround(object), object);
}

Frame PlaceIn(const Frame& parent, const SceneObject& object) {
    const Rect* rect = object.GetComponent<Rect>();
    Vec2 pivot(0.5f), size = parent.box.Size(), place = parent.box.Center();
    // A slot counts only while the parent has a Layout, so one left from before has no effect.
    if (rect && rect->slot && object.Parent()->GetComponent<Layout>()) {
        pivot = rect->pivot.value_or(pivot);
        size = rect->slot->Size();
        place = rect->slot->At(pivot);
    } else if (rect) {
        const Box span = rect->Span();
        const Box room = Box{parent.box.At(span.min), parent.box.At(span.max)}.Inset(rect->inset);
        // With the anchor's middle as pivot, a Rect 100 wide at Right has pivot x 1 and ends on
        // the parent's right edge.
        pivot = rect->pivot.value_or(span.Center());
        size = rect->Fitted(room.Size() + rect->size);
        place = room.At(pivot) + rect->position;
    }
    // The box is measured from the pivot, which makes the pivot the origin that Transform scales
    // and turns about.
    Frame frame{{-pivot * size, (1.0f - pivot) * size}, parent.ToScreen(place), parent.axes};
    const Vec2 scale(object.LocalScale());
    const float angle = rect ? rect->angle : 0;
    if (angle != 0 || scale != Vec2(1)) frame.Transform(scale, angle);
    return frame;
}

}  // namespace ossmark
