/*
 * A colour value with arithmetic on its four channels, and the parser for its text form.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace ossmark {

/// sRGB with straight alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Vec4 ToVec4() const { return {r, g, b, a}; }

    // The operators include alpha and do not clamp, so results can leave 0 to 1. Sum, difference
    // and scaling by a float are what Lerp needs to blend colours.
    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// "rrggbb" or "rrggbbaa", with or without "#".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace ossmark
