#include "interface/framework/Navigation.h"

#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "interface/framework/UIFactory.h"

namespace ossmark {

void UIOpenComponent::Describe(Type<UIOpenComponent>& type) {
    type.Field("uiToOpen", &UIOpenComponent::uiToOpen).Operation("Open", &UIOpenComponent::Open);
}

void UIOpenComponent::Open() {
    if (UILayerComponent* created = uiToOpen ? uiFactory->Create(uiToOpen) : nullptr) created->Show();
}

void BackButton::Describe(Type<BackButton>& type) {
    type.Field("onBackButtonClick", &BackButton::onBackButtonClick);
}

// The press is answered later in the frame, so that what it uncovers does not hear the same press.
void BackButton::OnEnable() {
    pressed = false;
    ListenWhileEnabled(input->backPressed, [this] {
        const auto* owner = GetObject().GetComponentInParent<UILayerComponent>();
        pressed = !owner || owner->IsOnTop();
    });
}

void BackButton::OnFrame(float) {
    if (std::exchange(pressed, false)) onBackButtonClick.Raise();
}

}  // namespace ossmark
