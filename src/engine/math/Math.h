#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// Space is left-handed: x right, y up, z forward, in metres and degrees. Seen from above, a positive turn about y is
// clockwise.
namespace ossmark {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;

inline const Vec3 worldRight{1, 0, 0};
inline const Vec3 worldUp{0, 1, 0};
inline const Vec3 worldForward{0, 0, 1};

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

/// Wraps into 0..length.
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

template <class V>
float SqrLength(const V& vector) {
    return dot(vector, vector);
}

/// Zero for a vector too short to have a direction.
template <class V>
V Normalized(const V& vector) {
    const float size = length(vector);
    return size > 1e-5f ? vector / size : V(0);
}

template <class V>
V ClampMagnitude(const V& vector, float most) {
    return SqrLength(vector) > most * most ? Normalized(vector) * most : vector;
}

/// The vector without its height.
inline Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

float MoveTowards(float from, float to, float most);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float most);
Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);

/// From 0 to 180; 0 when either vector is zero.
float Angle(const Vec3& from, const Vec3& to);
float Angle(const Quat& from, const Quat& to);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns about z, then x, then y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// Each from 0 to 360.
Vec3 EulerAngles(const Quat& rotation);

/// No rotation for a zero `forward`; SceneObject::LookAlong keeps the object's rotation instead.
Quat LookRotation(const Vec3& forward, const Vec3& up = worldUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);

/// `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float mostDegrees);

/// A place in its parent's space or in the world's.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    [[nodiscard]] Vec3 TransformPoint(const Vec3& point) const { return position + rotation * (scale * point); }
    [[nodiscard]] Vec3 InverseTransformPoint(const Vec3& point) const {
        return (glm::conjugate(rotation) * (point - position)) / scale;
    }
    [[nodiscard]] Mat4 ToMatrix() const;

    Pose operator*(const Pose& child) const {
        return {TransformPoint(child.position), rotation * child.rotation, scale * child.scale};
    }
};

}  // namespace ossmark
