#pragma once

#include "engine/math/Math.h"

// Enabled components hear of each pair of colliders once per step, after the step. A collider that is switched off
// exits; one that is destroyed does not.
namespace ossmark {

class Collider;

/// For components on the object of a trigger, or of a collider that meets one. One of the two needs a Rigidbody.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

struct Collision {
    Collider& other;
    Vec3 point;

    /// Away from the other collider.
    Vec3 normal;

    /// What the step's contact gave this side, in newton seconds.
    Vec3 impulse;
};

/// For components on the object of a Rigidbody, or of a static collider.
class ICollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

protected:
    ~ICollisionListener() = default;
};

}  // namespace ossmark
