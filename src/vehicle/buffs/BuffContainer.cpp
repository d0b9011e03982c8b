/*
 * Keeps at most one buff of each type for an object and runs it from ApplyBuff to its end. OnFrame
 * dismisses a buff once its Update returns true, while death only sets a flag that ClearIfDead
 * acts on later. The ModifyDamage pair reads the same list through Modify.
 */
#include "vehicle/buffs/BuffContainer.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "vehicle/damage/DamageReceiver.h"

namespace ossmark {

void BuffContainer::Describe(Type<BuffContainer>& type) {
    type.Field("OnDone", &BuffContainer::OnDone);
}

// The old buff leaves the list before the new one enters, so a type is never held twice. The new
// buff's OnApply runs before the old one's OnReplaced, and OnApply is raised last, once both have
// run.
void BuffContainer::ApplyBuff(const std::shared_ptr<BuffBase>& buff) {
    std::shared_ptr<BuffBase> replaced;
    if (const auto same = std::ranges::find(activeBuffs, buff->Type(), &BuffBase::Type); same != activeBuffs.end()) {
        replaced = std::move(*same);
        activeBuffs.erase(same);
    }
    activeBuffs.push_back(buff);
    buff->OnApply(GetObject());
    if (replaced) replaced->OnReplaced(GetObject());
    OnApply.Raise(*buff);
}

void BuffContainer::OnEnable() {
    // Death may come from a buff's own Update, in the middle of OnFrame's loop, so only the flag
    // is set here.
    if (auto* receiver = GetObject().GetComponent<DamageReceiver>())
        ListenWhileEnabled(receiver->OnDie, [this](float) { requirelateUpdateClear = true; });
}

void BuffContainer::OnFrame(float seconds) {
    updating = activeBuffs;
    for (const auto& buff : updating) {
        // True from Update means finished. The erase finds nothing if the buff was replaced or
        // removed during this loop, and then it gets no dismissal.
        if (!buff->Update(seconds) || std::erase(activeBuffs, buff) == 0) continue;
        buff->OnDismiss(GetObject());
        OnDismiss.Raise(*buff);
        OnDone.Raise(buff->Type());
    }
}

float BuffContainer::Modify(ValuesTypes type, float base) const {
    float value = base;
    for (const auto& buff : activeBuffs) {
        // Buffs get the untouched base beside the running value, so a bonus can be reckoned from
        // the base.
        if (buff->Type() == type) buff->DoModifyValue(value, base);
    }
    return value;
}

void BuffContainer::ClearIfDead() {
    if (!std::exchange(requirelateUpdateClear, false)) return;
    // The list is emptied before the calls, so an OnDismiss that reaches this container finds no
    // buffs in it.
    for (const auto& buff : std::exchange(activeBuffs, {})) buff->OnDismiss(GetObject());
}

}  // namespace ossmark
