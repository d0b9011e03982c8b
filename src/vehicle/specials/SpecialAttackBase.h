#pragma once

#include "base/Enum.h"
#include "engine/content/BoundEvent.h"
#include "foundation/input/InputReceivers.h"

namespace ossmark {

class CarProvider;
class EnemyContainer;
class InputProvider;
class Preferences;

enum class AimType { Directional, AngleSpread, Radius };
OSSMARK_ENUM(AimType, Directional, AngleSpread, Radius)

/// A car's special attack. Hits on enemies charge it; the player aims it while holding its button and lets go to
/// launch. Keys reach it while the game is paused, but then it does not launch.
class SpecialAttackBase : public Component, public IInputSpecialAttack, public IInputAimSpecial {
public:
    static void Describe(Type<SpecialAttackBase>& type);
    void Construct(InputProvider& inputProvider, EnemyContainer& enemyContainer, CarProvider& carProvider,
                   Preferences& preferences);

    void SpecialAttack(const InputContext& context) override;
    void AimSpecial(const InputContext& context) override;
    virtual void SetDamage(float /*damage*/) {}

    /// Whether it can be launched without aiming.
    [[nodiscard]] bool HasAutoFire() const;
    [[nodiscard]] Quat AimRotation() const { return LookRotation(aimDirection3D); }

    [[nodiscard]] float CurrentPoints() const { return currentFill; }
    void SetCurrentPoints(float points) { currentFill = points; }
    [[nodiscard]] float FillPercentage() const { return Clamp01(currentFill / fillPower); }
    [[nodiscard]] bool IsReady() const { return fillPower <= currentFill; }

    bool hasAim = true;
    float fillPower = 100;
    BoundEvent<> OnLaunch;

protected:
    void OnCreate() override;
    virtual void UpdateInternal(float /*seconds*/) {}
    virtual void PerformSpecialAttack() { OnLaunch.Raise(); }

    /// With the car's damage buffs.
    [[nodiscard]] float ModifyDamage(float damage) const;

    /// The indicator's width in metres, or its angle.
    float aimSpread = 1;
    float aimDistance = 10;
    Ref<SceneObject> aimHelper;

    Vec2 aimDirection{0};
    Vec3 aimDirection3D{0};
    bool isStarted = false;
    bool isAiming = false;

    /// The aim stick was deflected during this press.
    bool wasAiming = false;
    EnemyContainer* enemyContainer = nullptr;

private:
    void OnDisable() final;
    void OnFirstFrame() final;
    void OnFrame(float seconds) final;
    void EndPress();

    AimType aimType = AimType::Directional;
    bool hasAutoFire = true;
    float currentFill = 0;

    InputProvider* inputProvider = nullptr;
    CarProvider* carProvider = nullptr;
    Preferences* preferences = nullptr;
};

}  // namespace ossmark
