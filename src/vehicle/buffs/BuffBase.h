#pragma once

#include "base/Enum.h"

namespace ossmark {

class SceneObject;

/// An object has at most one buff of each of these types.
enum class ValuesTypes { DAMAGE = 1, STUN, DAMAGE_TAKEN, BURNING };
OSSMARK_ENUM(ValuesTypes, DAMAGE, STUN, DAMAGE_TAKEN, BURNING)

/// A timed effect in a BuffContainer.
class BuffBase {
public:
    explicit BuffBase(float seconds = 10) : TotalDuration(seconds), duration(seconds) {}
    virtual ~BuffBase() = default;

    [[nodiscard]] virtual ValuesTypes Type() const = 0;

    /// True once it has expired.
    virtual bool Update(float seconds) { return (duration -= seconds) <= 0; }
    void Restart() { duration = TotalDuration; }

    virtual void OnApply(SceneObject& /*target*/) {}
    virtual void OnDismiss(SceneObject& /*target*/) {}

    /// In place of OnDismiss, after the buff that takes its place was applied.
    virtual void OnReplaced(SceneObject& /*target*/) {}

    virtual void DoModifyValue(float& /*current*/, float /*base*/) const {}

    /// Falls from 1 to 0.
    [[nodiscard]] float GetProgress() const { return duration / TotalDuration; }

    const float TotalDuration;

private:
    float duration;
};

}  // namespace ossmark
