#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/input/InputReceivers.h"

namespace ossmark {

class CarEngine;

/// Turns the body itself towards the stick's last direction, more tightly than the wheels could.
class CarForceRotator final : public Component, public IInputMove {
public:
    static void Describe(Type<CarForceRotator>& type);

    void Move(const InputContext& context) override;

    [[nodiscard]] Vec2 Direction2D() const { return lockedDirerction2D.value_or(direction2D); }
    [[nodiscard]] Vec3 Direction3D() const { return {Direction2D().x, 0, Direction2D().y}; }
    [[nodiscard]] bool IsLocked() const { return lockedDirerction2D.has_value(); }
    void LockDirection(const Vec2& direction) { lockedDirerction2D = direction; }
    void LockDirection() { LockDirection(direction2D); }
    void UnlockDirection() { lockedDirerction2D.reset(); }

    /// Degrees per second, and a factor on them by the share of the top speed.
    float angle = 35;
    Curve speedMultiplyer;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;

    Ref<CarEngine> engine;
    Vec2 direction2D{0};
    std::optional<Vec2> lockedDirerction2D;
};

}  // namespace ossmark
