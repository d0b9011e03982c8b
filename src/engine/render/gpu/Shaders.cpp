/*
 * Builds the scene's GL programs from shared pieces of GLSL and keeps them by pass and options. A
 * pass picks the source pieces, while the defines switch parts of the mesh shaders on or off, so
 * that a program holds only the work its pass needs. Use compiles a missing combination on the
 * spot, wires up its uniform block and textures once, and from then on only makes it current.
 */
#include "engine/render/gpu/Shaders.h"

#include <fmt/core.h>

#include <string>

namespace ossmark {
namespace {

// The block repeats FrameUniforms member by member and has to change along with it; as it holds
// only mat4 and vec4, std140 adds no padding. Tone keeps dark light close to a plain square root
// and bends bright light down: at exposure 1, 0.25 gives about 0.496 and 1 gives about 0.896.
constexpr std::string_view common = R"(
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 sunProjection;
    vec4 eye, towardSun, sun, sky, bounce, haze, grain, screen;
    vec4 lampPlaces[MOST_LAMPS];
    vec4 lampColors[MOST_LAMPS];
};

// Linear light to the screen: a soft shoulder, then a gamma of 2.
vec3 Tone(vec3 light) {
    light *= eye.w;
    return sqrt(light * inversesqrt(1.0 + 0.55 * light * light));
}
)";

// Locations 3 to 9 follow the order of MeshBatches::Instance. The three rows are the upper part of
// the model matrix, whose last row is taken to be 0, 0, 0, 1.
constexpr std::string_view meshInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 rowX;
layout(location = 4) in vec4 rowY;
layout(location = 5) in vec4 rowZ;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 overlay;
layout(location = 8) in vec4 finish;      // glow, rim, glitch, coverage (0 adds light)
layout(location = 9) in vec4 seeThrough;  // cosine of the arc, scan lines, their offset

vec3 WorldPosition() {
    vec4 point = vec4(position, 1.0);
    return vec3(dot(rowX, point), dot(rowY, point), dot(rowZ, point));
}
)";

constexpr std::string_view shadowVertex = R"(
void main() { gl_Position = sunProjection * vec4(WorldPosition(), 1.0); }
)";

// Software rendering pays for every instruction of every pixel. So a vertex works out its finished colour both in the
// shade and in the sun, and a pixel only chooses between the two. Lamps alone need the light to stay linear until then.
constexpr std::string_view meshVaryings = R"(
VARYING vec3 shaded;
VARYING vec3 sunlit;
VARYING vec3 shadowPoint;
#ifdef LAND
VARYING vec2 grainPoint;
#endif
#ifdef BLENDED
VARYING float alpha;
flat VARYING float coverage;
VARYING vec3 modelPoint;
flat VARYING vec3 pattern;
#endif
#ifdef LAMPS
VARYING vec3 worldPoint;
VARYING vec3 lampAlbedo;
VARYING vec4 coat;
flat VARYING vec3 worldNormal;
#endif
)";

// Glitch shifts slices a sixth of a metre high sideways. Normals are divided by the squared scale
// of each axis before the matrix is applied, which keeps them upright on stretched parts: with x
// doubled, (1, 1, 0) becomes (0.25, 1, 0) and then (0.5, 1, 0) before normalising. The sun's
// projection is orthographic, so shadowPoint needs no division by w. Four squarings raise the
// sheen to its 16th power. With LAMPS, toning and the coat of flat layers wait for the pixel,
// because lamp light must be added while light is still linear.
constexpr std::string_view meshVertex = R"(
void main() {
    vec3 world = WorldPosition();
    world.x += finish.z * sin(floor(world.y * 6.0) * 91.7 + finish.z * 900.0);
    gl_Position = viewProjection * vec4(world, 1.0);

    vec3 squaredScale = rowX.xyz * rowX.xyz + rowY.xyz * rowY.xyz + rowZ.xyz * rowZ.xyz;
    vec3 bent = normalAndGlow.xyz / max(squaredScale, 1e-8);
    vec3 normal = normalize(vec3(dot(rowX.xyz, bent), dot(rowY.xyz, bent), dot(rowZ.xyz, bent)));
    float range = distance(eye.xyz, world);
    vec3 towardEye = (eye.xyz - world) / range;
    shadowPoint = (sunProjection * vec4(world + normal * towardSun.w, 1.0)).xyz * 0.5 + 0.5;

    vec3 paint = color.rgb * tint.rgb;
    vec3 albedo = paint * paint;
    float facing = dot(normal, towardSun.xyz);
    float sheen = max(dot(normal, normalize(towardSun.xyz + towardEye)), 0.0);
    sheen *= sheen; sheen *= sheen; sheen *= sheen; sheen *= sheen;
    vec3 ambient = mix(bounce.rgb, sky.rgb, normal.y * 0.5 + 0.5) * (0.92 + 0.16 * dot(normal, towardEye));
    shaded = albedo * ambient;
    sunlit = shaded + sun.rgb * max(facing, 0.0) * (albedo + sheen * 0.07);

    // Glow, overlay and haze are each a layer of flat colour over the lit one, premultiplied.
    float glow = normalAndGlow.w + finish.x;
    vec4 layers = vec4(paint * max(finish.x, 1.0), 1.0) * min(glow, 1.0);
    float edge = 1.0 - abs(dot(normal, towardEye));
    float overlaid = clamp(overlay.a * (1.0 - finish.y) * (0.8 - 0.5 * finish.y + edge), 0.0, 1.0);
    layers = mix(layers, vec4(overlay.rgb, 1.0), overlaid);
    layers = mix(layers, vec4(haze.rgb, 1.0), clamp((range - sky.w) * bounce.w, 0.0, 1.0) * (1.0 - min(glow, 1.0)));

#ifdef LAMPS
    worldPoint = world;
    worldNormal = normal;
    lampAlbedo = albedo;
    coat = layers;
#else
    shaded = Tone(shaded) * (1.0 - layers.a) + layers.rgb;
    sunlit = Tone(sunlit) * (1.0 - layers.a) + layers.rgb;
#endif
#ifdef LAND
    grainPoint = world.xz / 24.0;
#endif
#ifdef BLENDED
    alpha = color.a * clamp(tint.a, 0.0, 1.0);
    coverage = finish.w;
    modelPoint = position;
    pattern = seeThrough.xyz;
#endif
#ifdef GLOW_ADDS
    coverage *= 1.0 - normalAndGlow.w;
#endif
}
)";

constexpr std::string_view meshFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform sampler2D grainMap;
out vec4 pixel;

float Sunlight() {
#ifdef SOFT_SHADOWS
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) sum += texture(shadowMap, shadowPoint + vec3(x, y, 0) * sun.w * 1.3);
    }
    return sum / 9.0;
#else
    return texture(shadowMap, shadowPoint);
#endif
}

#ifdef LAMPS
vec3 Lamp(vec4 place, vec4 color) {
    vec3 toward = place.xyz - worldPoint;
    float squared = dot(toward, toward);
    float reach = max(1.0 - squared * place.w, 0.0);
    float facing = max(dot(worldNormal, toward) * inversesqrt(squared) * 0.85 + 0.15, 0.0);
    return color.rgb * (reach * reach * reach * facing);
}
#endif

void main() {
    vec3 shown = mix(shaded, sunlit, Sunlight());
#ifdef LAMPS
    shown += lampAlbedo * (LAMPS);
    shown = Tone(shown) * (1.0 - coat.a) + coat.rgb;
#endif
#ifdef LAND
    shown *= 1.0 + dot(texture(grainMap, grainPoint) - 0.5, grain);
#endif
    vec2 fromMiddle = gl_FragCoord.xy * screen.xy - 1.0;
    shown *= 1.0 - haze.w * 0.5 * dot(fromMiddle, fromMiddle);
#ifdef BLENDED
    float share = alpha * step(pattern.x * length(modelPoint.xz), modelPoint.z);
    share *= 1.0 - pattern.y * step(0.5, fract(modelPoint.y * 8.0 - pattern.z));
    pixel = vec4(shown, coverage) * share;
#else
    pixel = vec4(shown, 1.0);
#endif
}
)";

constexpr std::string_view effectVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
out vec2 falloff;
out vec4 shown;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    falloff = corner;
    shown = color;
}
)";

// The strength is (1 - r²)², which is 1 at the centre, 0.5625 halfway out and 0 from radius 1 on,
// so a sprite's corners stay invisible.
constexpr std::string_view effectFragment = R"(
in vec2 falloff;
in vec4 shown;
out vec4 pixel;

void main() {
    float share = max(1.0 - dot(falloff, falloff), 0.0);
    pixel = shown * share * share;
}
)";

using Pass = Shaders::Pass;

std::string VertexSource(Pass pass) {
    if (pass == Pass::Effects) return fmt::format("{}{}", common, effectVertex);
    if (pass == Pass::Shadow) return fmt::format("{}{}{}", common, meshInputs, shadowVertex);
    // VARYING is defined here and not in Defines, because it must be out in this stage and in in
    // the other, while the defines are the same for both.
    return fmt::format("#define VARYING out\n{}{}{}{}", common, meshInputs, meshVaryings, meshVertex);
}

std::string FragmentSource(Pass pass) {
    if (pass == Pass::Effects) return std::string(effectFragment);
    // The shadow pass writes depth alone, so its pixels have nothing to compute.
    if (pass == Pass::Shadow) return "void main() {}";
    return fmt::format("#define VARYING in\n{}{}{}", common, meshVaryings, meshFragment);
}

std::string Defines(Pass pass, const Shaders::Options& options) {
    std::string defines = fmt::format("#define MOST_LAMPS {}\n", FrameUniforms::mostLamps);
    if (pass == Pass::Land) defines += "#define LAND\n";
    if (pass == Pass::SeeThrough || pass == Pass::Translucent) defines += "#define BLENDED\n";
    if (pass == Pass::Translucent) defines += "#define GLOW_ADDS\n";
    // Without lamps LAMPS stays undefined, and the vertex shader finishes the colour by itself.
    // The count may not exceed mostLamps, the length of the arrays; Describe keeps to that.
    if (options.lamps > 0) {
        // Written out, since a loop that indexes uniforms is several times slower in software.
        defines += "#define LAMPS ";
        for (int i = 0; i < options.lamps; ++i) defines += fmt::format("+ Lamp(lampPlaces[{0}], lampColors[{0}])", i);
        defines += '\n';
    }
    if (options.softShadows) defines += "#define SOFT_SHADOWS\n";
    return defines;
}

}  // namespace

void Shaders::Use(Pass pass, const Options& options) {
    const std::pair key(pass, options);
    if (const auto known = programs.find(key); known != programs.end()) return known->second.Use();

    // Options are part of the key, so each new number of lamps costs a compilation in the frame
    // where it first appears.
    const gl::Program& program =
        programs.try_emplace(key, VertexSource(pass), FragmentSource(pass), Defines(pass, options)).first->second;
    // glUniform1i acts on the current program, so this has to precede it. The bindings below are
    // stored in the program and need no repeating.
    program.Use();
    glUniformBlockBinding(program.Id(), glGetUniformBlockIndex(program.Id(), "Frame"), frameBinding);
    glUniform1i(program.Uniform("shadowMap"), ShadowUnit);
    glUniform1i(program.Uniform("grainMap"), GrainUnit);
}

}  // namespace ossmark
