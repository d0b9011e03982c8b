#pragma once

#include <vector>

#include "engine/content/BoundEvent.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "vehicle/damage/DamageType.h"

namespace ossmark {

class BuffContainer;
class DamageDealer;
class IBumpable;
class Rigidbody;

/// The trigger at the car's front: throws what it meets, slows the car, and deals damage by the speed of the impact.
class CarBumpController final : public Component, public ITriggerListener {
public:
    static void Describe(Type<CarBumpController>& type);

    BoundEvent<> OnBumpEnemy;
    Ref<Rigidbody> carBody;
    Ref<BuffContainer> carBuffContainer;

    /// Milliseconds for which a rammed collider is not damaged again.
    int damageInterval = 500;
    float bumpMultiplier = 2;

    /// The km/h at which damage begins and at which it is full, and its scale at the two.
    Vec2 minMaxSpeed{5, 110};
    Vec2 minMaxScale{0.01f, 1};

    /// In km/h.
    float minSpeedAfterBump = 1;
    bool applySlowdown = true;
    DamageType damageType = DamageType::BUMP;

    /// Added to the scale.
    float additionalDamage = 0;
    float BaseDamage = 0;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SlowDown(const IBumpable& bumpable, float alignment) const;
    [[nodiscard]] bool CountRam(Collider& other);
    void Damage(const IBumpable& bumpable, float speed) const;

    Ref<DamageDealer> damageDealer;
    Ref<Collider> bumper;
    std::vector<Ref<Collider>> latestCollisions;
};

}  // namespace ossmark
