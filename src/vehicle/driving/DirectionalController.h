#pragma once

#include "engine/scene/Component.h"
#include "foundation/input/InputReceivers.h"

namespace ossmark {

class CarEngine;

/// Drives towards where the stick points on the ground, and brakes when it is let go.
class DirectionalController final : public Component, public IInputMove {
public:
    static void Describe(Type<DirectionalController>& type);

    void Move(const InputContext& context) override;

    /// As (x, z).
    [[nodiscard]] Vec2 MoveDirection() const { return lockedDirection.value_or(moveDirection); }
    void LockDirection(const Vec2& direction) { lockedDirection = direction; }
    void LockDirection() { LockDirection(moveDirection); }
    void UnlockDirection() { lockedDirection.reset(); }

    /// While it is on the car never brakes by itself.
    void SetAutoMove(bool on) { isAutoMove = on; }

    Ref<SceneObject> directionVisual;

    /// Otherwise any tilt is full throttle.
    bool useInputMagnitude = false;

private:
    void OnCreate() override;
    void OnPhysicsStep(float seconds) override;
    void OnFrame(float seconds) override;

    Ref<CarEngine> engine;
    bool isAutoMove = false;
    bool isControlActive = false;
    Vec2 moveDirection{0, 1};
    float moveMagnitude = 0;
    std::optional<Vec2> lockedDirection;
};

}  // namespace ossmark
