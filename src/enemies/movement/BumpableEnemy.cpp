/*
 * Passes the force of a ram on to the PushBackable on the same object, provided there is one and
 * the force is at least minForceForBump; weaker rams are dropped.
 */
#include "enemies/movement/BumpableEnemy.h"

#include "enemies/movement/PushBackable.h"
#include "engine/content/Type.h"

namespace ossmark {

void BumpableEnemy::Describe(Type<BumpableEnemy>& type) {
    type.Field("stopCoefficient", &BumpableEnemy::stopCoefficient)
        .Field("isIgnoreCarMinSpeed", &BumpableEnemy::isIgnoreCarMinSpeed)
        .Field("minForceForBump", &BumpableEnemy::minForceForBump);
}

void BumpableEnemy::HitObject(const Vec3& force) {
    auto* pushBackable = GetObject().GetComponent<PushBackable>();
    if (pushBackable && length(force) >= minForceForBump) pushBackable->Push(force);
}

}  // namespace ossmark
