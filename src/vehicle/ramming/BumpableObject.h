/*
 * Declares a rammable prop that hands its object and enabled state from Component to IBumpable, so
 * the ramming code needs only the interface.
 */
#pragma once

#include "engine/scene/Component.h"
#include "vehicle/ramming/IBumpable.h"

namespace ossmark {

class Rigidbody;

/// A prop that flies off when rammed. One that stood kinematic settles so again.
class BumpableObject final : public Component, public IBumpable {
public:
    static void Describe(Type<BumpableObject>& type);

    [[nodiscard]] SceneObject& GetObject() const override { return Component::GetObject(); }
    // CarBumpController scales the car's velocity by 1 minus this, so zero means that a prop does
    // not slow the car.
    [[nodiscard]] float GetStopCoefficient() const override { return 0; }
    [[nodiscard]] bool IsIgnoreCarMinSpeed() const override { return false; }
    void HitObject(const Vec3& force) override;
    void OnContinueCollision() override {}
    void OnEndCollision() override;
    [[nodiscard]] bool IsEnabled() const override { return Component::IsEnabled(); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<Rigidbody> objectRigidbody;
    // Read on the first frame, before which it is false.
    bool wasKinematic = false;
    bool isColliding = false;
};

}  // namespace ossmark
