/*
 * Vector and rotation helpers that work in degrees and use radians only around the trigonometry.
 * Normalized gives zero for a vector without a direction, and the functions that build rotations
 * test for that zero and fall back to no rotation or to a perpendicular axis.
 */
#include "engine/math/Math.h"

namespace ossmark {
namespace {

const Quat noRotation{1, 0, 0, 0};

// Within about 26 degrees of vertical, the cross product with worldUp gets too short to rely on,
// so worldForward takes over.
Vec3 AnyPerpendicular(const Vec3& unit) {
    return Normalized(cross(std::abs(unit.y) < 0.9f ? worldUp : worldForward, unit));
}

// Rounding can push a cosine just past 1, where acos would give NaN.
float ArcCosine(float cosine) {
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * radiansToDegrees;
}

}  // namespace

float MoveTowards(float from, float to, float most) {
    return std::abs(to - from) <= most ? to : from + Sign(to - from) * most;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float most) {
    const float gap = distance(from, to);
    // The test for zero keeps a negative `most`, which moves away from `to`, from dividing by
    // zero.
    return gap <= most || gap == 0 ? to : from + (to - from) * (most / gap);
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * dot(vector, unit);
}

float Angle(const Vec3& from, const Vec3& to) {
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    return lengths < 1e-15f ? 0 : ArcCosine(dot(from, to) / lengths);
}

float Angle(const Quat& from, const Quat& to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same turn. The absolute w picks the shorter way, so
    // the result is at most 180.
    return 2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radiansToDegrees;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Angle(from, to) * Sign(dot(axis, cross(from, to)));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? noRotation : glm::angleAxis(degrees * degreesToRadians, unit);
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = degrees * degreesToRadians;
    return glm::angleAxis(radians.y, worldUp) * glm::angleAxis(radians.x, worldRight) *
           glm::angleAxis(radians.z, worldForward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // Looking straight up or down, turns about y and z have the same effect and `forward` shows no
    // heading. The whole turn is then given to y, read from `right`, and z is 0.
    const bool vertical = std::abs(forward.y) > 0.99999f;
    const Vec3 radians{std::asin(std::clamp(-forward.y, -1.0f, 1.0f)),
                       vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                       vertical ? 0 : std::atan2(right.y, up.y)};
    const Vec3 degrees = radians * radiansToDegrees;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return noRotation;
    Vec3 x = Normalized(cross(up, z));
    if (x == Vec3(0)) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 start = Normalized(from);
    const Vec3 axis = Normalized(cross(start, Normalized(to)));
    // For opposite vectors the cross product is zero, and any perpendicular axis gives the half
    // turn. For equal ones the angle is 0, so the axis does not matter.
    return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(start) : axis);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float mostDegrees) {
    const float angle = Angle(from, to);
    return angle <= mostDegrees ? to : Slerp(from, to, mostDegrees / angle);
}

Mat4 Pose::ToMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace ossmark
