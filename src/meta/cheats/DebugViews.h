#pragma once

#include "engine/content/Localization.h"
#include "engine/scene/Component.h"
#include "vehicle/damage/DamageType.h"

namespace ossmark {

class CarEngine;
class CarProvider;
class DamageReceiver;
class Text;

/// The damage dealt and taken since it was shown.
class UIDPSDebug final : public Component {
public:
    static void Describe(Type<UIDPSDebug>& type);

private:
    struct DPSNode {
        double invokeTime;
        float damage;
    };

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void ResetValues();
    void OnDamage(DamageReceiver& receiver, float amount, DamageType kind);
    void OnDie(DamageReceiver& receiver);
    Routine Refresh();
    /// The damage of the last second.
    [[nodiscard]] float GetDPS() const;
    [[nodiscard]] std::string Elapsed() const;

    Ref<Text> txtTotal;
    Ref<Text> txtDPS;
    Ref<Text> txtDPSMax;
    Ref<Text> txtTimer;
    Ref<Text> txtCar;
    Ref<Text> txtDeath;
    Ref<Text> txtHits;
    double startTime = 0;
    /// Dealt to all but the car.
    float totatl = 0;
    float dpsMax = 0;
    float totalCar = 0;
    int hits = 0;
    std::vector<DPSNode> dpsList;
};

/// The hit points of all that the mission's pools hold.
class UIEnemyDebug final : public Component {
public:
    static void Describe(Type<UIEnemyDebug>& type);

private:
    void OnFirstFrame() override;
    [[nodiscard]] float CalculateHpSum() const;

    Ref<Text> txtTotal;
    float enemiesHpSum = 0;
};

/// The readings of the current car's motor.
class UIEngineDebug final : public Component {
public:
    static void Describe(Type<UIEngineDebug>& type);
    void Construct(const CarProvider& cars) { carProvider = &cars; }

private:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;
    void OnCarChanged(const SceneObject& car);

    Ref<Text> txtSpeed;
    Ref<Text> txtRPMEngine;
    Ref<Text> txtGear;
    /// Each is optional.
    LocalizedString strSpeed;
    LocalizedString strRPMEngine;
    LocalizedString strGear;
    Ref<CarEngine> carEngine;
    const CarProvider* carProvider = nullptr;
};

}  // namespace ossmark
