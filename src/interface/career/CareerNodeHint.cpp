/*
 * Shows a node's hint on one of two sides and hides both again after `timeout` seconds.
 */
#include "interface/career/CareerNodeHint.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace ossmark {

void CareerNodeHint::Describe(Type<CareerNodeHint>& type) {
    type.Field("hintUp", &CareerNodeHint::hintUp)
        .Field("hintDown", &CareerNodeHint::hintDown)
        .Field("hintUpText", &CareerNodeHint::hintUpText)
        .Field("hintDownText", &CareerNodeHint::hintDownText)
        .Field("timeout", &CareerNodeHint::timeout);
}

void CareerNodeHint::Show(const std::string& hint) {
    hintUpText->SetText(hint);
    hintDownText->SetText(hint);
    // The hint has to sit on a direct child of the node, and the node needs a parent of its own
    // for the reordering.
    SceneObject& node = *GetObject().Parent();
    node.SetSiblingIndex(node.Parent()->Children().size() - 1);  // So that no neighbour covers the hint.
    const Rect* place = node.GetComponent<Rect>();
    // With y = 120 hintDown is shown; with y = 0, or without a Rect, hintUp.
    const bool below = place && place->position.y > 0;
    hintDown->SetActive(below);
    hintUp->SetActive(!below);
    if (!IsRunning(hiding)) hiding = StartRoutine(HideLater());
}

Routine CareerNodeHint::HideLater() {
    co_await Seconds{timeout};
    hintUp->SetActive(false);
    hintDown->SetActive(false);
}

}  // namespace ossmark
