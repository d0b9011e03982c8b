#pragma once

#include <cstdint>

namespace ossmark {

/// One of the 32 layers that content/Layers.yaml names; see Content::LayerNamed.
struct Layer {
    int index = 0;
    bool operator==(const Layer&) const = default;
};

/// In content, a layer's name or a list of names.
struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << layer.index) {}
    constexpr explicit LayerMask(uint32_t bits) : bits(bits) {}

    [[nodiscard]] constexpr bool Contains(Layer layer) const { return bits >> layer.index & 1; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = 0;
};

constexpr LayerMask operator|(LayerMask left, LayerMask right) {
    return LayerMask(left.bits | right.bits);
}

inline constexpr LayerMask allLayers{~0u};

}  // namespace ossmark
