#pragma once

#include <optional>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"

namespace ossmark {

class DrawList;
class Node;
class Reader;
struct Model;
template <class T>
class Type;

/// What a particle is drawn as.
enum class ParticleLook { Sprite, Streak, Mesh, Light };
OSSMARK_ENUM(ParticleLook, Sprite, Streak, Mesh, Light)

/// How a mesh particle is turned at birth.
enum class ParticleFacing { Random, Upright, Emitter, Velocity };
OSSMARK_ENUM(ParticleFacing, Random, Upright, Emitter, Velocity)

/// One kind of particle and how it is thrown; docs/effects.md explains the fields. A particle's whole life follows from
/// its seed and its age, so nothing is simulated, and frames that are not drawn pay nothing for it.
struct ParticleEmitter {
    /// Particles born together.
    struct Batch {
        Pose origin;
        float age;
        int count;
        uint64_t seed;
        Color tint;
    };

    static void Describe(Type<ParticleEmitter>& type);

    void Draw(const Batch& batch, DrawList& list) const;

    int burst = 0;
    float rate = 0;
    float delay = 0;
    bool local = false;

    Vec3 at{0};
    Vec3 box{0};
    float radius = 0;
    Vec3 direction{0, 1, 0};
    float spread = 180;
    bool ring = false;

    // Each pair is the least and the most.
    Vec2 life{0.5f};
    Vec2 speed{0};
    Vec2 size{1};
    Vec2 spin{0};

    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    std::optional<float> floor;

    ParticleLook look = ParticleLook::Sprite;
    Asset<Model> model;
    ParticleFacing facing = ParticleFacing::Random;
    Blend blend = Blend::Additive;
    float glow = 0;
    float stretch = 0.04f;
    Curve grow{{{0, 1}}};
    Gradient color;
    Curve fade{{{0, 1}, {1, 0}}};

private:
    struct Particle;

    [[nodiscard]] Vec3 PickDirection(const Batch& batch, int index, Random& random) const;
    [[nodiscard]] Particle Fly(const Batch& batch, int index, Random& random) const;
    void DrawMesh(const Batch& batch, const Particle& particle, Random& random, DrawList& list) const;
    void DrawStreak(const Particle& particle, DrawList& list) const;
};

/// The emitters that play together, as an ".effect" file or in place.
struct ParticleEffect {
    void Read(const Node& node, Reader& reader);

    /// From the start of one round until its last particle is gone.
    [[nodiscard]] float Length() const;

    /// The most batches that are alive at once.
    [[nodiscard]] size_t Capacity() const;

    /// Seconds for which rates emit, and after which a loop repeats its bursts.
    float duration = 0;
    bool loop = false;
    std::vector<ParticleEmitter> emitters;
};

}  // namespace ossmark
