/*
 * Places screens and popups on their layers. Showing a popup hides the others but keeps them, so
 * that Close can bring back the one beneath; showing a screen destroys those before it. Visibility
 * is the object's active flag, which Hide clears and IsOnTop reads.
 */
#include "interface/framework/UILayerComponent.h"

#include <ranges>

#include "base/Log.h"
#include "engine/content/Type.h"

namespace ossmark {

void UILayerComponent::Describe(Type<UILayerComponent>& type) {
    type.Operation("Close", &UILayerComponent::Close);
}

void UILayerComponent::Show() {
    LogInfo("Showing {}", GetObject().name);
    if (Layer() == UILayers::Popup) HidePopups();
    if (Layer() == UILayers::Screen) RemoveScreens();
    GetObject().SetParent(&uiService->GetLayer(Layer()), false);
    GetObject().SetActive(true);
    OnShown();
}

void UILayerComponent::HidePopups() {
    const SceneObject& layer = uiService->GetLayer(UILayers::Popup);
    for (size_t i = 0; i < layer.Children().size(); ++i) {
        SceneObject& child = *layer.Children()[i];
        // A popup that is shown again while on the layer is hidden here too, and so gets OnHide
        // before its next OnShown.
        if (auto* popup = child.GetComponent<UILayerComponent>()) popup->Hide();
        child.SetActive(false);
    }
}

void UILayerComponent::RemoveScreens() {
    const SceneObject& layer = uiService->GetLayer(UILayers::Screen);
    while (!layer.Children().empty()) {
        SceneObject& child = *layer.Children().front();
        // Detaching is what shortens the list and ends the loop, since this screen itself is not
        // destroyed.
        child.SetParent(nullptr, false);
        if (auto* screen = child.GetComponent<UILayerComponent>()) screen->Hide();
        if (&child != &GetObject()) child.Destroy();
    }
}

void UILayerComponent::Hide() {
    GetObject().SetActive(false);
    OnHide();
}

void UILayerComponent::Close() {
    if (GetObject().IsActiveSelf()) Hide();
    // Leaves the layer first, so that the last popup found below is another one.
    GetObject().SetParent(nullptr, false);
    const auto popups = uiService->GetLayer(UILayers::Popup).Children();
    if (Layer() == UILayers::Popup && !popups.empty()) {
        if (auto* below = popups.back()->GetComponent<UILayerComponent>()) below->Show();
    }
    OnClose();
    GetObject().Destroy();
}

bool UILayerComponent::IsOnTop() const {
    // Goes from the last layer to the first and from the last child to the first, passing over
    // hidden ones. With popup A hidden and popup B active, B is on top.
    for (const UILayers layer : EnumValues<UILayers>() | std::views::reverse) {
        for (const auto& child : uiService->GetLayer(layer).Children() | std::views::reverse) {
            const auto* shown = child->IsActiveSelf() ? child->GetComponent<UILayerComponent>() : nullptr;
            if (shown) return shown == this;
        }
    }
    return false;
}

}  // namespace ossmark
