#pragma once

#include <memory>
#include <vector>

#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"
#include "vehicle/buffs/BuffBase.h"

namespace ossmark {

/// The timed buffs of its object. They are dropped, without events, late in the frame in which the object dies.
class BuffContainer final : public Component {
public:
    static void Describe(Type<BuffContainer>& type);

    /// Replaces the buff of the same type, for which no event is raised.
    void ApplyBuff(const std::shared_ptr<BuffBase>& buff);

    [[nodiscard]] float ModifyDamage(float damage) const { return Modify(ValuesTypes::DAMAGE, damage); }
    [[nodiscard]] float ModifyDamageTaken(float damage) const { return Modify(ValuesTypes::DAMAGE_TAKEN, damage); }

    template <class Buff>
    [[nodiscard]] Buff* GetActiveBuff() const {
        for (const auto& buff : activeBuffs) {
            if (auto* found = dynamic_cast<Buff*>(buff.get())) return found;
        }
        return nullptr;
    }

    Event<BuffBase&> OnApply;
    Event<BuffBase&> OnDismiss;
    BoundEvent<ValuesTypes> OnDone;

private:
    void OnEnable() override;
    void OnDisable() override { ClearIfDead(); }
    void OnFrame(float seconds) override;
    void OnLateFrame(float /*seconds*/) override { ClearIfDead(); }

    [[nodiscard]] float Modify(ValuesTypes type, float base) const;
    void ClearIfDead();

    std::vector<std::shared_ptr<BuffBase>> activeBuffs;

    /// This frame's copy of the list, which listeners may change meanwhile.
    std::vector<std::shared_ptr<BuffBase>> updating;
    bool requirelateUpdateClear = false;
};

}  // namespace ossmark
