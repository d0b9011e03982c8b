/*
 * Keeps the UISystem's list of enabled canvases sorted by their order, and describes the fields of
 * the canvas types.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"

namespace ossmark {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("blocks", &Graphic::blocks);
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("order", &Canvas::order);
}

void Canvas::OnEnable() {
    std::vector<Canvas*>& canvases = GetWorld().Get<UISystem>().canvases;
    // Among equal orders the one enabled last comes last. The place is chosen only here, so a
    // changed order takes effect when the canvas is next enabled.
    canvases.insert(std::ranges::upper_bound(canvases, order, {}, &Canvas::order), this);
}

void Canvas::OnDisable() {
    std::erase(GetWorld().Get<UISystem>().canvases, this);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha).Field("interactable", &CanvasGroup::interactable);
}

}  // namespace ossmark
