#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace ossmark {

class Node;
class Random;

/// Where the copies of a part go.
struct Copies {
    static bool IsKey(std::string_view key);

    /// `home` is where the part itself was put.
    Copies(const Node& part, const Vec3& home, Random& random);

    /// Each of these copies makes its own random draws.
    std::vector<Mat4> places{Mat4(1)};

    /// These reflect all of them as they are.
    std::vector<Mat4> mirrors;
};

}  // namespace ossmark
