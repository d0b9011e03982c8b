#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/SceneObject.h"
#include "vehicle/damage/DamageType.h"

namespace ossmark {

class DamageDealer;
class IPhysicsOverlap;

/// A damage zone, on an object of its own. Once switched on it hits the first thing that it touches, and goes off.
class DamageCollider final : public Component {
public:
    static void Describe(Type<DamageCollider>& type);

    /// Whether a target is close enough to start a swing.
    [[nodiscard]] bool IsTargetInRange() const;
    void ChangeActivity(bool active);
    [[nodiscard]] bool CanDealDamage() const { return canDealDamage; }
    [[nodiscard]] LayerMask Mask() const { return mask; }

    [[nodiscard]] float Damage() const;
    void SetDamage(float damage);

    /// With whether what it touched could be damaged.
    BoundEvent<bool> OnDamageImpact;

private:
    void OnFrame(float seconds) override;
    void Impact(bool damaged);

    /// Looked up on demand, since the zone is given its damage before it is first switched on.
    [[nodiscard]] DamageDealer* Dealer() const;

    LayerMask mask;
    DamageType type = DamageType::CLAW;
    Ref<IPhysicsOverlap> overlapDistanceChecker;
    Ref<IPhysicsOverlap> overlapChecker;
    Ref<DamageDealer> damageDealer;
    bool canDealDamage = false;
};

}  // namespace ossmark
