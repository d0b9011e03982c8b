/*
 * Presents an enemy to the ramming code as an IBumpable with tunable resistance. Only HitObject
 * acts on the enemy, as the callbacks for a continuing and an ending collision are empty.
 */
#pragma once

#include "engine/scene/Component.h"
#include "vehicle/ramming/IBumpable.h"

namespace ossmark {

/// The enemy's side of a ram.
class BumpableEnemy final : public Component, public IBumpable {
public:
    static void Describe(Type<BumpableEnemy>& type);

    // The qualified call is needed: a plain GetObject() would call this override again without
    // end.
    [[nodiscard]] SceneObject& GetObject() const override { return Component::GetObject(); }
    [[nodiscard]] float GetStopCoefficient() const override { return stopCoefficient; }
    [[nodiscard]] bool IsIgnoreCarMinSpeed() const override { return isIgnoreCarMinSpeed; }
    void HitObject(const Vec3& force) override;
    void OnContinueCollision() override {}
    void OnEndCollision() override {}
    [[nodiscard]] bool IsEnabled() const override { return Component::IsEnabled(); }

private:
    float stopCoefficient = 0;
    bool isIgnoreCarMinSpeed = false;
    float minForceForBump = 1;
};

}  // namespace ossmark
