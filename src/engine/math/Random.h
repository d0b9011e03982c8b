#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace ossmark {

/// SplitMix64: one seed gives one sequence with any compiler.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();

    /// From 0 up to 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Range(float least, float most) { return least + (most - least) * Value(); }

    /// Never `end`, unless the range is empty.
    int Range(int first, int end) { return end > first ? first + static_cast<int>(Next() % (end - first)) : first; }

    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();

private:
    uint64_t state;
};

}  // namespace ossmark
