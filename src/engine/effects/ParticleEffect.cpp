/*
 * Reads effects and draws their particles without keeping any state per particle. Draw rebuilds
 * each particle of a batch from the batch's seed and age: it picks a life, lets Fly work out
 * position and velocity in closed form, then hands the result to the draw list in the emitter's
 * look. The picture holds together from frame to frame because the same random numbers are drawn
 * in the same order each time, so inserting or reordering a draw changes every later value of that
 * particle.
 */
#include "engine/effects/ParticleEffect.h"

#include <array>

#include "engine/content/Type.h"
#include "engine/render/DrawList.h"

namespace ossmark {
namespace {

float Pick(const Vec2& range, Random& random) {
    return random.Range(range.x, range.y);
}

void Check(const ParticleEmitter& emitter, const ParticleEffect& effect, const Node& node) {
    if (emitter.burst <= 0 && emitter.rate <= 0) node.Fail("an emitter needs a burst or a rate");
    // Draw divides the age by a life picked from this range, so 0 cannot be let through.
    if (emitter.life.x <= 0 || emitter.life.y < emitter.life.x) node.Fail("life must be above 0, the least first");
    if (emitter.rate > 0 && effect.duration <= 0) node.Fail("a rate needs an effect with a duration or a loop");
    if (emitter.look == ParticleLook::Mesh && !emitter.model) node.Fail("a mesh particle needs a model");
}

}  // namespace

struct ParticleEmitter::Particle {
    Vec3 position;
    Vec3 velocity;
    float size;
    Color color;
};

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    using Self = ParticleEmitter;
    type.Field("burst", &Self::burst).Field("rate", &Self::rate).Field("delay", &Self::delay);
    type.Field("local", &Self::local).Field("at", &Self::at).Field("box", &Self::box).Field("radius", &Self::radius);
    type.Field("direction", &Self::direction).Field("spread", &Self::spread).Field("ring", &Self::ring);
    type.Field("life", &Self::life).Field("speed", &Self::speed).Field("size", &Self::size).Field("spin", &Self::spin);
    type.Field("gravity", &Self::gravity).Field("drag", &Self::drag).Field("orbit", &Self::orbit);
    type.Field("floor", &Self::floor).Field("look", &Self::look).Field("model", &Self::model);
    type.Field("facing", &Self::facing).Field("blend", &Self::blend).Field("glow", &Self::glow);
    type.Field("stretch", &Self::stretch).Field("grow", &Self::grow).Field("color", &Self::color);
    type.Field("fade", &Self::fade);
}

void ParticleEmitter::Draw(const Batch& batch, DrawList& list) const {
    Random seeds(batch.seed);
    for (int i = 0; i < batch.count; ++i) {
        // Each particle gets a generator of its own, so one that is skipped as dead does not shift
        // the numbers of those after it.
        Random random(seeds.Next());
        // At age 0.25 a particle with a life of 0.5 is at progress 0.5, the position at which the
        // curves are read.
        const float progress = batch.age / Pick(life, random);
        if (progress >= 1) continue;

        Particle particle = Fly(batch, i, random);
        particle.size = Pick(size, random) * grow.Evaluate(progress) * batch.origin.scale.y;
        particle.color = color.Evaluate(progress) * batch.tint;
        // An opaque mesh keeps its alpha, as fading has no place without blending.
        if (look != ParticleLook::Mesh || blend != Blend::Opaque) particle.color.a *= fade.Evaluate(progress);

        switch (look) {
            case ParticleLook::Sprite: list.AddSprite(particle.position, particle.size, particle.color, blend); break;
            case ParticleLook::Streak: DrawStreak(particle, list); break;
            case ParticleLook::Mesh: DrawMesh(batch, particle, random, list); break;
            case ParticleLook::Light:
                list.Add(DrawList::Light{particle.position, particle.size, particle.color, particle.color.a, true});
                break;
        }
    }
}

Vec3 ParticleEmitter::PickDirection(const Batch& batch, int index, Random& random) const {
    if (ring) {
        // A fresh generator on the batch seed gives all particles the same starting turn, and the
        // index spaces them evenly: four stand 90 degrees apart.
        const float turn = Random(batch.seed).Value() + static_cast<float>(index) / static_cast<float>(batch.count);
        return Euler(-random.Range(0.0f, spread), 360 * turn, 0) * worldForward;
    }
    // An even pick of the height along the axis covers the sphere evenly, where an even pick of
    // the angle would crowd the pole. A spread of 180 gives -1 to 1, the whole sphere; a spread of
    // 0 gives exactly `direction`.
    const float along = random.Range(std::cos(spread * degreesToRadians), 1.0f);
    const float across = std::sqrt(1 - along * along);
    const float around = random.Range(0.0f, 2 * pi);
    return FromToRotation(worldUp, direction) * Vec3(across * std::cos(around), along, across * std::sin(around));
}

ParticleEmitter::Particle ParticleEmitter::Fly(const Batch& batch, int index, Random& random) const {
    const Vec3 heading = PickDirection(batch, index, random);
    // Braces evaluate their elements from left to right, which keeps the three draws in a fixed
    // order; function arguments would not promise that.
    const Vec3 inBox{random.Value(), random.Value(), random.Value()};
    const Vec3 velocity = heading * Pick(speed, random);

    // Drag slows a particle exponentially: it has gone as far as it would have in `coasted` seconds without.
    const float kept = std::exp(-drag * batch.age);
    // With drag 2 at age 0.5, `kept` is 0.37 and `coasted` 0.32 seconds. Without drag the formula
    // would divide by 0, so the plain age stands in.
    const float coasted = drag > 0 ? (1 - kept) / drag : batch.age;
    // This is `coasted` summed over the age, the distance fallen per unit of gravity: 0.09 in the
    // same example, against 0.125 without drag.
    const float fallen = drag > 0 ? (batch.age - coasted) / drag : batch.age * batch.age / 2;

    // Subtracting a half centres the box on `at`, and `radius` starts the particle that far out
    // along its heading.
    Vec3 offset = (inBox - 0.5f) * box + heading * radius + velocity * coasted;
    // Turned before `at` is added, so particles circle the emitter's own point and not the origin
    // of the object.
    if (orbit != 0) offset = AngleAxis(orbit * batch.age, worldUp) * offset;

    // Gravity is applied in world space, after the origin's transform, so tilting the object does
    // not tilt the fall; only its scale counts.
    const Vec3 pull = -worldUp * gravity * batch.origin.scale.y;
    Particle particle{.position = batch.origin.TransformPoint(at + offset) + pull * fallen,
                      .velocity = batch.origin.rotation * (batch.origin.scale * velocity * kept) + pull * coasted};
    // The floor is a world height, compared after everything else has moved the particle.
    if (floor) particle.position.y = std::max(particle.position.y, *floor);
    return particle;
}

void ParticleEmitter::DrawMesh(const Batch& batch, const Particle& particle, Random& random, DrawList& list) const {
    // Drawn ahead of the switch so that the spin comes from the same place in the sequence for
    // every facing.
    const float turned = Pick(spin, random) * batch.age;
    Pose pose{particle.position, batch.origin.rotation, Vec3(particle.size)};
    switch (facing) {
        case ParticleFacing::Random: {
            const Vec3 axis = random.OnUnitSphere();
            pose.rotation = AngleAxis(360 * random.Value() + turned, axis);
            break;
        }
        case ParticleFacing::Upright: pose.rotation = AngleAxis(turned, worldUp); break;
        // Multiplying on the right turns the mesh about its own forward axis, on top of the
        // emitter's rotation.
        case ParticleFacing::Emitter: pose.rotation *= AngleAxis(turned, worldForward); break;
        case ParticleFacing::Velocity: pose.rotation = LookRotation(particle.velocity); break;
    }
    list.Add(DrawList::Mesh{
        .model = model.get(), .matrix = pose.ToMatrix(), .color = particle.color, .blend = blend, .glow = glow});
}

void ParticleEmitter::DrawStreak(const Particle& particle, DrawList& list) const {
    // Perpendicular to both the motion and the line to the camera, so the streak shows its broad
    // side from wherever it is seen.
    const Vec3 side = Normalized(cross(particle.velocity, list.camera.position - particle.position)) * particle.size;
    // At speed 10 and a stretch of 0.04 the tail lies 0.4 behind the particle and the head 0.1
    // ahead.
    const Vec3 trail = particle.velocity * stretch;
    const Vec3 head = particle.position + trail * 0.25f;
    const Vec3 tail = particle.position - trail;
    const std::array<RibbonPoint, 3> points{{{tail, tail, particle.color.WithAlpha(0)},
                                             {particle.position - side, particle.position + side, particle.color},
                                             {head, head, particle.color}}};
    list.AddRibbon(points, blend);
}

void ParticleEffect::Read(const Node& node, Reader& reader) {
    node.AllowKeys({"base", "duration", "loop", "emitters"});
    // The base is copied whole before the other keys are read, so those replace its values, while
    // emitters listed here are added after the base's own.
    if (const Node* base = node.Find("base")) *this = *ReadAs<Asset<ParticleEffect>>(*base, reader);
    if (const Node* value = node.Find("loop")) loop = value->Bool();
    if (const Node* value = node.Find("duration")) duration = value->Float();
    // A loop needs a period above 0; Capacity divides by it. It is settled before the emitters, as
    // Check looks at it too.
    if (loop && duration <= 0) duration = 1;

    const Node* items = node.Find("emitters");
    for (const Node& item : items ? items->Items() : std::span<const Node>()) {
        ParticleEmitter& emitter = emitters.emplace_back();
        // These defaults go in before the fields are read, so that the item can still name another
        // look or blend.
        if (item.Find("model")) {
            emitter.look = ParticleLook::Mesh;
            emitter.blend = Blend::Opaque;
        }
        Codec<ParticleEmitter>::Read(item, emitter, reader);
        Check(emitter, *this, item);
    }
}

// With a duration of 2, an emitter with a rate, a delay of 0.5 and a longest life of 1 gives 3.5;
// one with just a burst gives 1.5, and the duration of 2 wins.
float ParticleEffect::Length() const {
    float longest = duration;
    for (const ParticleEmitter& emitter : emitters)
        longest = std::max(longest, emitter.delay + (emitter.rate > 0 ? duration : 0) + emitter.life.y);
    return longest;
}

size_t ParticleEffect::Capacity() const {
    constexpr size_t overlappingRounds = 3;
    size_t count = 0;
    for (const ParticleEmitter& emitter : emitters) {
        // A loop of 1 second with lives of up to 2.5 counts 3 + 2 batches for this emitter.
        if (emitter.burst > 0) count += overlappingRounds + (loop ? static_cast<size_t>(emitter.life.y / duration) : 0);
        // Each streamed particle is a batch of its own: a rate of 20 with lives of up to 0.5
        // counts 12.
        if (emitter.rate > 0) count += 2 + static_cast<size_t>(emitter.rate * emitter.life.y);
    }
    return count;
}

}  // namespace ossmark
