#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

namespace ossmark {

/// Points that take hits before the Health does. Empty at first.
class Shield final : public Component {
public:
    static void Describe(Type<Shield>& type);

    /// Returns the damage that gets through.
    float Absorb(float damage);

    /// With `overflow` it may rise above `MaxValue`.
    void Recovery(float value, bool overflow);
    void Restart() { SetAmount(0); }

    [[nodiscard]] bool CanRecovery() const { return amount < MaxValue; }
    [[nodiscard]] float GetProgress() const { return amount / MaxValue; }
    [[nodiscard]] float GetAmount() const { return amount; }

    float MaxValue = 100;
    BoundEvent<float> AmountChanged;
    BoundEvent<> OnAbsorbed;

    /// A hit took all that was left, even if that was nothing.
    BoundEvent<> OnDone;

private:
    void SetAmount(float value);

    float amount = 0;
};

}  // namespace ossmark
