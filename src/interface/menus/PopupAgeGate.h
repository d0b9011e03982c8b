/*
 * A popup layer that keeps its input handlers only while it is shown, and the last number it
 * parsed between the check and its use.
 */
#pragma once

#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class Button;
class TextInput;
class Toggle;
class UIFactory;
class UserProfile;

/// Asks for the player's age, and for a gender if they like to give one.
class PopupAgeGate final : public UILayerComponent {
public:
    static void Describe(Type<PopupAgeGate>& type);
    void Construct(UserProfile& profile, UIFactory& factory);
    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }

private:
    void OnShown() override;
    void OnHide() override;
    // Not a pure test: it also writes age, which Accept then reads.
    bool IsValidAge();
    bool ValidateInput(const std::string& text, char32_t typed);
    void ValueChanged();
    Routine ShowWarning();
    void Accept();

    // Inclusive: this age itself is accepted.
    int minAge = 13;
    // Optional; without it a wrong key is refused silently.
    Ref<SceneObject> incorrectInput;
    Ref<TextInput> ageInput;
    Ref<Button> buttonAccept;
    Ref<Toggle> toggleMale, toggleFemale;
    // Meaningful only right after IsValidAge has returned true.
    int age = 0;
    RoutineId warning = 0;
    std::vector<Subscription> whileShown;
    UserProfile* userProfile = nullptr;
    UIFactory* uiFactory = nullptr;
};

}  // namespace ossmark
