#pragma once

#include "engine/math/Color.h"
#include "engine/render/Bounds.h"

namespace ossmark {

/// A scene's light and air. Colours are sRGB.
struct Atmosphere {
    Color sunColor{1.0f, 0.9f, 0.74f};
    float sunIntensity = 1.45f;
    float sunElevation = 38;
    float sunAzimuth = 265;  ///< Where the sun stands, clockwise from +z.

    Color skyColor{0.62f, 0.67f, 0.9f};
    Color bounceColor{0.58f, 0.48f, 0.42f};  ///< The light from below.

    Color hazeColor{0.9f, 0.76f, 0.6f};  ///< Also the background.
    Vec2 hazeRange{30, 160};             ///< Metres at which haze begins and hides everything.

    float exposure = 1;
    float vignette = 0.25f;
    float shadowDistance = 70;

    /// How strongly land shows gravel, ripples, dried cracks and paving.
    Vec4 grain{1, 0, 0, 0};
};

/// A camera's pose and lens, for a picture of some size.
struct View {
    /// Looks at the middle of `bounds` in the direction of `rotation`, from just far enough to show all of them.
    static View Framing(const Bounds& bounds, const Quat& rotation, float fieldOfView, const glm::ivec2& size);

    [[nodiscard]] float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)); }
    [[nodiscard]] float HalfHeightAtOneMetre() const { return std::tan(fieldOfView * degreesToRadians / 2); }
    [[nodiscard]] Mat4 ViewProjection() const;

    /// The unit direction through a viewport point.
    [[nodiscard]] Vec3 Direction(const Vec2& viewportPoint) const;

    Pose pose;
    float fieldOfView;
    float nearClip;
    float farClip;
    glm::ivec2 size;
};

}  // namespace ossmark
