/*
 * Declares popups that share the Popup layer and differ in what they do to time and where they
 * lead. PopupPause and PopupTutorialPerks set the time scale to 0 when shown and back to 1 in
 * OnClose, so a new way out of either has to pass through OnClose. What a popup works with is
 * handed to its Construct and kept there for the later calls.
 */
#pragma once

#include "engine/content/Asset.h"
#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class AudioManager;
class CarProvider;
class Conditions;
class ResultConditionsContainer;
class Text;
class TutorialSave;
class UIFactory;

class PopupPause final : public UILayerComponent {
public:
    static void Describe(Type<PopupPause>& type);
    void Construct(Conditions& mission, CarProvider& cars, AudioManager& audio);
    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }

    // Works once per popup: it locks input, disables the car and closes when the garage has
    // loaded.
    void ReturnToGarage();

private:
    void OnShown() override;
    void OnClose() override;
    void SetEngineVolume(float volume);

    Ref<ResultConditionsContainer> resultContainer;
    bool isInputLocked = false;
    // May be null, in which case OnShown skips the goal rows.
    Ref<Conditions> conditions;
    // Null until Construct, and used without a check afterwards.
    CarProvider* carProvider = nullptr;
    AudioManager* audioManager = nullptr;
};

class PopupQuit final : public UILayerComponent {
public:
    static void Describe(Type<PopupQuit>& type);
    void Construct(CarProvider& cars, UIFactory& factory);
    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }

    void ReturnToGarage();

private:
    CarProvider* carProvider = nullptr;
    UIFactory* uiFactory = nullptr;
};

class PopupTutorial final : public UILayerComponent {
public:
    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }
};

class PopupTutorialFirstTime final : public UILayerComponent {
public:
    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }
};

class PopupTutorialPerks final : public UILayerComponent {
public:
    void Construct(TutorialSave& save) { tutorialSave = &save; }
    static void Describe(Type<PopupTutorialPerks>& type);
    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }

private:
    void OnShown() override { GetTime().scale = 0; }
    // Restarts time and records the perk tutorial as shown, so the record is made on closing and
    // not on showing.
    void OnClose() override;

    TutorialSave* tutorialSave = nullptr;
};

class PopupCredits final : public UILayerComponent {
public:
    static void Describe(Type<PopupCredits>& type);
    [[nodiscard]] UILayers Layer() const override { return UILayers::Popup; }

private:
    void OnShown() override;

    /// A string table, whose texts are shown in their written order.
    AssetRef stringCollection;
    Ref<Text> textArea;
};

}  // namespace ossmark
