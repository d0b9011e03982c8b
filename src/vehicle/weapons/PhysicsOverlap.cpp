/*
 * Finds the colliders that touch a box or sphere placed at the component's object, by asking the
 * world's Physics afresh on each call and returning a new list.
 */
#include "vehicle/weapons/PhysicsOverlap.h"

#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace ossmark {

void PhysicsOverlapBox::Describe(Type<PhysicsOverlapBox>& type) {
    type.Field("extensionSize", &PhysicsOverlapBox::extensionSize);
}

std::vector<Collider*> PhysicsOverlapBox::Overlap(LayerMask mask, const Vec3& offset) const {
    std::vector<Collider*> found;
    const Pose& pose = GetObject().WorldPose();
    // The query is given half sizes, so a full size of 1 becomes 0.5. The object's rotation turns
    // the box but not the offset.
    GetWorld().Get<Physics>().OverlapBox(pose.position + offset, extensionSize * 0.5f, pose.rotation, mask, found);
    return found;
}

void PhysicsOverlapSphere::Describe(Type<PhysicsOverlapSphere>& type) {
    type.Field("radius", &PhysicsOverlapSphere::radius);
}

std::vector<Collider*> PhysicsOverlapSphere::Overlap(LayerMask mask, const Vec3& offset) const {
    std::vector<Collider*> found;
    // The radius is passed as it stands, without the object's scale.
    GetWorld().Get<Physics>().OverlapSphere(GetObject().Position() + offset, radius, mask, found);
    return found;
}

}  // namespace ossmark
