/*
 * Declares the widgets that depend on the current car and two small components that act on the
 * level. CarWidget owns the subscription and hands each new car to UpdateCurrentCar, so a subclass
 * that overrides OnEnable must call the base version.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

namespace ossmark {

class CarProvider;
class Heat;
class Preferences;
class ProgressBar;
class Rect;
class SpecialAttackBase;
class UIImage;
class UIStick;
struct Sprite;

/// A part of the HUD that follows whichever car is the current one.
class CarWidget : public Component {
public:
    void Construct(CarProvider& cars) { carProvider = &cars; }

protected:
    void OnEnable() override;
    virtual void UpdateCurrentCar(const SceneObject& car) = 0;

private:
    // Set by Construct, which has to run before OnEnable dereferences it.
    CarProvider* carProvider = nullptr;
};

/// Shows the special attack's charge, and holds the stick that aims it.
class SpecialAttackButton final : public CarWidget {
public:
    static void Describe(Type<SpecialAttackButton>& type);
    // Comes on top of the base's Construct: OnEnable uses both the car provider and the
    // preferences.
    void Construct(Preferences& injected) { preferences = &injected; }

    BoundEvent<> OnBecomeReady;

private:
    void OnEnable() override;
    void OnFrame(float seconds) override;
    void UpdateCurrentCar(const SceneObject& car) override;
    void UpdateControls();
    void SwitchReady(bool ready);

    Ref<ProgressBar> progressBar;
    Ref<UIImage> rootImage;
    Ref<UIStick> aimStick;
    Ref<UIImage> stickImage;
    Asset<Sprite> stickInactive, stickReady, stickPressed;
    Ref<SpecialAttackBase> currentSpecialAttack;
    // The last state applied by SwitchReady, compared each frame to detect a change. It starts
    // false, so an attack that is ready from the start still raises OnBecomeReady.
    bool isReady = false;
    Preferences* preferences = nullptr;
};

class TurretHeatUI final : public CarWidget {
public:
    static void Describe(Type<TurretHeatUI>& type);

private:
    void OnFrame(float seconds) override;
    void UpdateCurrentCar(const SceneObject& car) override;

    Ref<Rect> imageRect;
    // Replaced with every car, and empty when that car has no Heat.
    Ref<Heat> currentTurretHeat;
};

class UIRespawnCar final : public Component {
public:
    static void Describe(Type<UIRespawnCar>& type);
    void Respawn();
};

class UIRestartLevel final : public Component {
public:
    static void Describe(Type<UIRestartLevel>& type);
    void RestartScene();
};

}  // namespace ossmark
