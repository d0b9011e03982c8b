#pragma once

#include <string>
#include <string_view>

#include "base/Enum.h"
#include "engine/math/Color.h"

namespace ossmark {

class Node;
class Reader;

enum class Blend { Opaque, Transparent, Additive, Overlay };
OSSMARK_ENUM(Blend, Opaque, Transparent, Additive, Overlay)

/// How a model is drawn. A plain value: copy it to make an instance of one's own.
struct Material {
    /// From the address of a ".material" file, or from a map that may name one as its "base".
    void Read(const Node& node, Reader& reader);

    /// "_Rim", "_Arc", "_GlowIntensity" or "_GlitchIntensity". Any other name, here and below, throws.
    void SetFloat(std::string_view property, float value);
    [[nodiscard]] float GetFloat(std::string_view property) const;

    /// "_MainTex": a hologram's scan lines, in their spacing.
    void SetTextureOffset(std::string_view property, const Vec2& offset);

    std::string name;  ///< Where it was written.
    Blend blend = Blend::Opaque;
    Color color;
    float glow = 0;       ///< 1 ignores the light; more brightens.
    float rim = 0;        ///< An overlay covers everything at 0, draws back to the edges, and is gone at 1.
    float arc = 180;      ///< Degrees to either side of +z that a see-through material draws.
    float glitch = 0;     ///< Metres by which slices of the model jump sideways.
    float scanLines = 0;  ///< From 0 to 1: how dark the bands across a see-through material are.
    Vec2 textureOffset{0};
};

}  // namespace ossmark
