#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "vehicle/damage/DamageType.h"

namespace ossmark {

class Collider;
class DamageReceiver;

/// A source of damage. Its owner sets `modifiedDamage` before each shot.
class DamageDealer final : public Component {
public:
    static void Describe(Type<DamageDealer>& type);

    static bool IsBumpDamage(DamageType type) { return type == DamageType::BUMP || type == DamageType::SPECIAL_BUMP; }
    static bool IsSpecialAttackDamage(DamageType type) {
        return type == DamageType::BULLETSPECIAL || type == DamageType::SPECIAL_BUMP;
    }

    /// False when there is no receiver.
    bool DealDamage(DamageReceiver* receiver, DamageType type) const;
    bool DealDamage(const Collider& collider, DamageType type) const;

    /// A blast: hits each receiver once, and far ones later.
    void DealDamage(std::span<Collider* const> colliders, DamageType type) const;

    [[nodiscard]] float BaseDamage() const { return baseDamage; }
    [[nodiscard]] float Damage() const { return modifiedDamage; }

    float baseDamage = 30;
    float modifiedDamage = 0;

private:
    void OnCreate() override { modifiedDamage = baseDamage; }
};

}  // namespace ossmark
