/*
 * Steps a 64-bit state by a constant and scrambles a copy of it; the points in circles and spheres
 * are drawn from that.
 */
#include "engine/math/Random.h"

namespace ossmark {

uint64_t Random::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * pi);
    // The square root spreads points evenly over the area, where a plain radius would crowd the
    // centre. InsideUnitSphere takes the cube root for volume.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

}  // namespace ossmark
