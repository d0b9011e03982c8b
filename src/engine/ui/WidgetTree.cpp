/*
 * Paints a tree of interface objects and finds the object under a pixel. Both walks let an
 * object's layout arrange its children before their frames are worked out from its own, so neither
 * depends on the other having run. Painting goes from an object to its children in order, while
 * the hit walk tries children last to first, so what was painted on top is found first. `look`
 * goes down by value, so a change made by a widget reaches its own object and those below, not its
 * siblings.
 */
#include "engine/ui/WidgetTree.h"

#include <ranges>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/paint/Painter.h"

namespace ossmark {
namespace {

/// Whether `visit` gave true for any enabled component of that kind.
template <class T>
bool Any(const SceneObject& object, const auto& visit) {
    bool found = false;
    for (const auto& component : object.Components()) {
        // `|=` does not stop at the first match: PaintTree needs `visit` to run for each enabled
        // widget, because Restyle happens inside it.
        if (T* match = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) found |= visit(*match);
    }
    return found;
}

/// A canvas below another is a tree of its own.
bool Belongs(const SceneObject& child) {
    return child.IsActiveSelf() && !child.GetComponent<Canvas>();
}

void Arrange(const SceneObject& object, const Box& box) {
    if (Layout* layout = object.GetComponent<Layout>()) layout->Arrange(box);
}

}  // namespace

void PaintTree(Painter& painter, const SceneObject& object, Look look) {
    const bool clips = Any<Widget>(object, [&](const Widget& widget) {
        widget.Restyle(look);
        return widget.ClipsChildren();
    });
    // Tested after Restyle, which may fade or flatten the object. Axes with no area have no
    // inverse, and Painter::Clip needs one.
    if (look.tint.a <= 0 || glm::determinant(look.frame.axes) == 0) return;
    painter.look = look;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsEnabled()) graphic->Paint(painter, look.frame.box);
    }

    // Opened after the object's own graphics, so its box clips its children but not itself.
    const Painter::ClipScope scope(painter);
    if (clips) painter.Clip(look.frame.box);
    Arrange(object, look.frame.box);
    for (const auto& child : object.Children()) {
        if (Belongs(*child)) PaintTree(painter, *child, {PlaceIn(look.frame, *child), look.tint, look.grey});
    }
}

SceneObject* HitTree(SceneObject& object, const Frame& frame, Vec2 pixel) {
    if (Any<CanvasGroup>(object, [](const CanvasGroup& group) { return !group.interactable; })) return nullptr;
    const bool inside = frame.Contains(pixel);
    // Outside a clipping box no child can be seen, so none is asked. Without clipping, children
    // may stick out and are still tried.
    if (!inside && Any<Widget>(object, [](const Widget& widget) { return widget.ClipsChildren(); })) return nullptr;
    Arrange(object, frame.box);
    for (const auto& child : object.Children() | std::views::reverse) {
        if (SceneObject* hit = Belongs(*child) ? HitTree(*child, PlaceIn(frame, *child), pixel) : nullptr) return hit;
    }
    const bool takes = inside && (Any<IPointerHandler>(object, [](const IPointerHandler&) { return true; }) ||
                                  Any<Graphic>(object, [](const Graphic& graphic) { return graphic.blocks; }));
    return takes ? &object : nullptr;
}

}  // namespace ossmark
