/*
 * Lets a prop be knocked away by an impulse and, half a second after contact ends, gives it back
 * the kinematic state it had on its first frame.
 */
#include "vehicle/ramming/BumpableObject.h"

#include "engine/content/Type.h"
#include "engine/physics/Rigidbody.h"

namespace ossmark {

void BumpableObject::Describe(Type<BumpableObject>& type) {
    type.Field("objectRigidbody", &BumpableObject::objectRigidbody);
}

void BumpableObject::HitObject(const Vec3& force) {
    isColliding = true;
    if (!objectRigidbody) return;
    // Must come before the impulse, as a kinematic body does not react to forces.
    objectRigidbody->SetKinematic(false);
    objectRigidbody->AddForce(force, ForceMode::Impulse);
}

void BumpableObject::OnEndCollision() {
    constexpr float settleSeconds = 0.5f;
    isColliding = false;
    Delay(settleSeconds, [this] {
        // A new hit during the delay leaves isColliding true, so the prop stays loose until that
        // contact has ended too.
        if (objectRigidbody) objectRigidbody->SetKinematic(wasKinematic && !isColliding);
    });
}

void BumpableObject::OnCreate() {
    if (!objectRigidbody) objectRigidbody = GetObject().GetComponent<Rigidbody>();
}

void BumpableObject::OnFirstFrame() {
    wasKinematic = objectRigidbody && objectRigidbody->IsKinematic();
}

}  // namespace ossmark
