#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "vehicle/specials/SpecialAttackBase.h"

namespace ossmark {

class BuffContainer;
class CarBumpController;
class CarForceRotator;
class DirectionalController;
class ParticleSystem;
class Rigidbody;
struct RaycastHit;

/// Hurls the car along, invincible and with a bumper of its own. Each bounce off a wall starts the dash anew.
class SpecialAttackFireDash final : public SpecialAttackBase {
public:
    static void Describe(Type<SpecialAttackFireDash>& type);

    void SetDamage(float damage) override;
    [[nodiscard]] bool IsPerforming() const { return isPerforming; }

private:
    void OnCreate() override;
    void UpdateInternal(float seconds) override;
    void PerformSpecialAttack() override;

    /// From the car's middle, else from its sides.
    [[nodiscard]] std::optional<RaycastHit> CastRays(const Vec3& direction, float range) const;
    void TurnTo(const Vec3& direction);
    void Hurl(float speed);
    void Bounce(const Vec3& normal);
    void SetPerforming(bool performing);
    void Finish();

    Ref<CarForceRotator> carRotator;
    Ref<DirectionalController> carDirectionalController;
    Ref<CarBumpController> carBumper;
    Ref<CarBumpController> dashBumper;
    Ref<Rigidbody> carBody;
    Ref<BuffContainer> carBuffContainer;
    Ref<ParticleSystem> vfx;

    float dashVelocity = 20;
    float dashDuration = 0.7f;
    float invincibilityDuration = 0.7f;

    /// Whether a bounce brings the car back to the full speed.
    bool powerBounce = true;
    int maxBounces = 3;
    LayerMask bounceMask;
    float testDistance = 1.5f;
    Vec3 carOffset{0, -0.25f, 0};
    float carWidth = 1.5f;

    Vec3 dashDirection{0};
    float dashTimer = 0;
    int currentBounces = 0;
    bool isPerforming = false;
};

}  // namespace ossmark
