/*
 * Gives the readers of parts and shapes one way to fetch values from a node. A missing key yields
 * the caller's fallback, which may be a value inherited from an outer part, while the range and
 * length checks report a bad value on the node that holds it.
 */
#pragma once

#include <fmt/core.h>

#include <vector>

#include "engine/content/Node.h"

// Readers of the optional values of a model's part.
namespace ossmark {

inline float FloatOr(const Node& part, std::string_view key, float fallback) {
    const Node* value = part.Find(key);
    return value ? value->Float() : fallback;
}

inline Vec2 Vec2Or(const Node& part, std::string_view key, const Vec2& fallback) {
    const Node* value = part.Find(key);
    return value ? value->AsVec2() : fallback;
}

inline Vec3 Vec3Or(const Node& part, std::string_view key, const Vec3& fallback) {
    const Node* value = part.Find(key);
    return value ? value->AsVec3() : fallback;
}

inline Quat TurnOf(const Node& part) {
    const Node* value = part.Find("turn");
    // The real part comes first, so this is no turn at all.
    return value ? value->AsRotation() : Quat{1, 0, 0, 0};
}

inline int IntWithin(const Node& value, int least, int most) {
    const int number = value.Int();
    if (number < least || number > most) value.Fail(fmt::format("expected a number from {} to {}", least, most));
    return number;
}

inline float Positive(const Node& value) {
    if (value.Float() <= 0) value.Fail("expected a number above 0");
    return value.Float();
}

/// 0, 1 or 2 for x, y or z.
inline int AxisOr(const Node& part, int fallback) {
    const Node* value = part.Find("axis");
    if (!value) return fallback;
    const std::string& name = value->Text();
    if (name != "x" && name != "y" && name != "z") value->Fail("expected x, y or z");
    // The check above leaves one letter, and the three are consecutive: "z" gives 2.
    return name[0] - 'x';
}

// The span points into the list's own items, so the node must outlive it.
inline std::span<const Node> AtLeast(const Node& list, size_t count) {
    if (list.Items().size() < count) list.Fail(fmt::format("expected at least {} items", count));
    return list.Items();
}

/// Points are [x, y, z], or [x, z] on the ground.
inline std::vector<Vec3> ReadPath(const Node& list) {
    std::vector<Vec3> path;
    for (const Node& point : AtLeast(list, 2)) {
        // Two numbers are x and z, so [3, 5] becomes (3, 0, 5).
        const bool onGround = point.Items().size() == 2;
        path.push_back(onGround ? Vec3(point.AsVec2().x, 0, point.AsVec2().y) : point.AsVec3());
    }
    return path;
}

}  // namespace ossmark
