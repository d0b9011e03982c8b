/*
 * Converts vectors, rotations and transforms between the engine's types and Bullet's.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/math/Math.h"

namespace ossmark {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// Bullet's quaternions are built with w last and Quat with w first, so the components are named
// one by one.
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace ossmark
