/*
 * Builds one container under the canvas for each interface layer and afterwards finds a layer by
 * its enum number, so the order of the canvas's children must stay that of UILayers. Initialize
 * has to run before a layer or the top bar is asked for. One top bar instance is lent out by
 * GetTopBar and taken back, hidden, by ReturnTopBar.
 */
#include "interface/framework/UIService.h"

#include "engine/content/Type.h"

namespace ossmark {

void UIService::Describe(Type<UIService>& type) {
    type.Field("canvas", &UIService::canvas).Field("topbarTemplate", &UIService::topbarTemplate);
}

void UIService::Initialize() {
    // GetLayer indexes the children directly, so Popup, with the value 2, must be the third child.
    // The canvas therefore has to start without children.
    for (const UILayers layer : EnumValues<UILayers>()) canvas->AddChild(std::string(EnumName(layer)));
    topbarInstance = &container->Instantiate(*topbarTemplate, &GetObject());
    topbarInstance->SetActive(false);
}

SceneObject& UIService::GetLayer(UILayers layer) const {
    return *canvas->Children()[static_cast<size_t>(layer)];
}

SceneObject& UIService::GetLayer(std::string_view name) const {
    const std::optional<UILayers> layer = ParseEnum<UILayers>(name);
    if (!layer) throw std::invalid_argument(fmt::format("There is no interface layer \"{}\"", name));
    return GetLayer(*layer);
}

void UIService::ResetLayer(SceneObject& layer) {
    while (!layer.Children().empty()) {
        SceneObject& child = *layer.Children().front();
        // Detaching takes the child off the front of the list, and that is what lets the loop end,
        // whenever Destroy does its work.
        child.SetParent(nullptr, false);
        child.Destroy();
    }
}

void UIService::ResetAllLayers() {
    for (const auto& layer : canvas->Children()) ResetLayer(*layer);
}

SceneObject& UIService::GetTopBar() {
    topbarInstance->SetActive(true);
    return *topbarInstance;
}

void UIService::ReturnTopBar() {
    // After OnDestroy the bar and this object must no longer be touched, though a screen may still
    // hand the bar back.
    if (destroyed) return;
    topbarInstance->SetActive(false);
    topbarInstance->SetParent(&GetObject(), false);
}

}  // namespace ossmark
