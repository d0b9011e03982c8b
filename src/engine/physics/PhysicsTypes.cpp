/*
 * Registers the physics component types with the type registry in one call.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/ModelColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace ossmark {

void AddPhysicsTypes(TypeRegistry& types) {
    // A further physics component must join this list to be registered here.
    types.Add<BoxCollider, CapsuleCollider, ConvexCollider, Joint, ModelColliders, Rigidbody, SphereCollider,
              WheelCollider>();
}

}  // namespace ossmark
