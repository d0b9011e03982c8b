/*
 * Runs the age popup from the first key to the stored answer. While it is shown, a validator
 * filters each typed character, each change of the text updates the accept button, and both the
 * button and the keyboard's submit lead to Accept. That stores age and gender, opens the tutorial
 * popup and closes this one.
 */
#include "interface/menus/PopupAgeGate.h"

#include "base/Strings.h"
#include "engine/content/Type.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "foundation/profile/UserProfile.h"
#include "interface/framework/UIFactory.h"
#include "interface/menus/Popups.h"

namespace ossmark {

void PopupAgeGate::Describe(Type<PopupAgeGate>& type) {
    type.Base<UILayerComponent>()
        .Field("minAge", &PopupAgeGate::minAge)
        .Field("incorrectInput", &PopupAgeGate::incorrectInput)
        .Field("ageInput", &PopupAgeGate::ageInput)
        .Field("buttonAccept", &PopupAgeGate::buttonAccept)
        .Field("toggleMale", &PopupAgeGate::toggleMale)
        .Field("toggleFemale", &PopupAgeGate::toggleFemale);
}

void PopupAgeGate::Construct(UserProfile& profile, UIFactory& factory) {
    userProfile = &profile;
    uiFactory = &factory;
}

void PopupAgeGate::OnShown() {
    ageInput->validator = [this](const std::string& text, size_t, char32_t typed) {
        return ValidateInput(text, typed);
    };
    whileShown.push_back(ageInput->onValueChanged.Subscribe([this](const std::string&) { ValueChanged(); }));
    whileShown.push_back(ageInput->onSubmit.Subscribe([this] { Accept(); }));
    whileShown.push_back(buttonAccept->onClick.Subscribe([this] { Accept(); }));
    ageInput->Focus();
    // Sets the button for the text already in the field, before anything is typed.
    ValueChanged();
    UILayerComponent::OnShown();
}

void PopupAgeGate::OnHide() {
    // The validator and the subscriptions capture this popup, so they are dropped when it hides.
    ageInput->validator = nullptr;
    whileShown.clear();
    UILayerComponent::OnHide();
}

bool PopupAgeGate::IsValidAge() {
    const std::optional<int> typed = ParseNumber<int>(ageInput->GetText());
    // Stores the number even when it is too low: with a minimum of 13, typing 12 leaves age at 12
    // and returns false. Text that is no number leaves age as it was.
    return typed && (age = *typed) >= minAge;
}

bool PopupAgeGate::ValidateInput(const std::string& text, char32_t typed) {
    // A zero is refused only as the first character, so "10" can be typed but "05" can't.
    if (typed >= (text.empty() ? U'1' : U'0') && typed <= U'9') return true;
    // A further wrong key restarts the warning, so its three seconds count from the last one.
    StopRoutine(warning);
    if (incorrectInput) warning = StartRoutine(ShowWarning());
    return false;
}

void PopupAgeGate::ValueChanged() {
    buttonAccept->interactable = IsValidAge();
}

Routine PopupAgeGate::ShowWarning() {
    incorrectInput->SetActive(true);
    co_await Seconds{3};
    incorrectInput->SetActive(false);
}

void PopupAgeGate::Accept() {
    using enum tracking::UserGender;
    // Submitting from the keyboard doesn't depend on the button being interactable, so the age is
    // checked again.
    if (!IsValidAge()) return;
    userProfile->AgeGateAccept(age, toggleMale->IsOn() ? Male : toggleFemale->IsOn() ? Female : NotShared);
    uiFactory->Open<PopupTutorialFirstTime>();
    Close();
}

}  // namespace ossmark
