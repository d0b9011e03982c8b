#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace ossmark {

/// Straight lines between keys in rising time, level before the first and after the last. In content it is
/// [[time, value], ...], or one value for a constant.
template <class T>
struct Keyframes {
    struct Key {
        float time;
        T value;
    };

    [[nodiscard]] T Evaluate(float time) const {
        if (keys.empty()) return T{};
        if (time <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key &from = keys[i - 1], &to = keys[i];
            if (time < to.time) return Lerp(from.value, to.value, InverseLerp(from.time, to.time, time));
        }
        return keys.back().value;
    }

    [[nodiscard]] float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace ossmark
