#pragma once

#include "engine/math/Math.h"

namespace ossmark {

class SceneObject;

/// Something that the car can ram, on the object of its collider.
class IBumpable {
public:
    [[nodiscard]] virtual SceneObject& GetObject() const = 0;

    /// The share of its speed that the car loses head-on.
    [[nodiscard]] virtual float GetStopCoefficient() const = 0;

    /// Whether it can stop the car dead.
    [[nodiscard]] virtual bool IsIgnoreCarMinSpeed() const = 0;

    /// `force` is an impulse in the world's axes.
    virtual void HitObject(const Vec3& force) = 0;
    virtual void OnContinueCollision() = 0;
    virtual void OnEndCollision() = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;

protected:
    ~IBumpable() = default;
};

}  // namespace ossmark
