#pragma once

#include "engine/scene/Component.h"
#include "foundation/sheets/Sheets.h"

namespace ossmark {

class Animator;
class Garage;
class ParticleSystem;

/// Celebrates an upgrade of the shown car with the stand's animation, or with sparks while that is still running.
class CarUpgradeFX final : public Component {
public:
    static void Describe(Type<CarUpgradeFX>& type);
    void Construct(Garage& selection) { garage = &selection; }

    void OnAnimationFinished();
    [[nodiscard]] bool IsLargePlaying() const;

    Ref<ParticleSystem> smallFX;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnCarUpgrade(CARS_CARS::ID id);

    const Garage* garage = nullptr;
    Ref<Animator> largeFX;
};

}  // namespace ossmark
