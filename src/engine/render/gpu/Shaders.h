#pragma once

#include <map>

#include "engine/render/Gl.h"
#include "engine/render/View.h"

namespace ossmark {

/// The uniform block that all of the scene's programs share, in std140 layout. Light is linear, haze sRGB.
struct FrameUniforms {
    static constexpr int mostLamps = 6;

    Mat4 viewProjection;
    Mat4 sunProjection;
    Vec4 eye;        ///< w: exposure
    Vec4 towardSun;  ///< w: metres by which a surface is lifted before it looks up its shadow
    Vec4 sun;        ///< w: one texel of the shadow map
    Vec4 sky;        ///< w: the distance at which haze begins
    Vec4 bounce;     ///< w: haze gained in a metre
    Vec4 haze;       ///< w: vignette
    Vec4 grain;
    Vec4 screen;                 ///< xy: 2 / pixels; z: lamps in use
    Vec4 lampPlaces[mostLamps];  ///< w: 1 / range²
    Vec4 lampColors[mostLamps];
};

/// Where the programs read from.
enum Attribute : GLuint { Position, NormalAndGlow, VertexColor, FirstOfInstance };
enum TextureUnit : int { GrainUnit, ShadowUnit };
inline constexpr GLuint frameBinding = 0;

/// The scene's programs, each compiled when it is first used.
class Shaders {
public:
    enum class Pass { Shadow, Solid, Land, SeeThrough, Translucent, Effects };

    struct Options {
        int lamps = 0;
        bool softShadows = false;
        auto operator<=>(const Options&) const = default;
    };

    void Use(Pass pass, const Options& options);

private:
    std::map<std::pair<Pass, Options>, gl::Program> programs;
};

}  // namespace ossmark
