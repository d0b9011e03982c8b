/*
 * Plays an effect by recording births, not particles: each entry holds an emitter, a time, a seed
 * and the pose it was born at. Begin restarts the clock, and OnLateFrame advances it, drops births
 * that have expired and adds those due within the step. Draw then turns each birth into an age and
 * leaves the rest to its emitter. `playing` means that births may still come, while `alive` lasts
 * until the remaining ones are gone as well.
 */
#include "engine/effects/ParticleSystem.h"

#include <bit>

#include "engine/content/Type.h"
#include "engine/effects/ParticleEffect.h"

namespace ossmark {
namespace {

// Visits the object itself whether or not it is active, then goes down through active children; an
// inactive child cuts off everything below it.
template <class Visit>
void ForEachSystem(const SceneObject& object, const Visit& visit) {
    if (auto* system = object.GetComponent<ParticleSystem>()) visit(*system);
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) ForEachSystem(*child, visit);
    }
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("effect", &ParticleSystem::effect)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("destroyOnStop", &ParticleSystem::destroyOnStop)
        .Field("tint", &ParticleSystem::tint)
        .Field("stopped", &ParticleSystem::stopped)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("PlayAlone", &ParticleSystem::PlayAlone)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("Show", &ParticleSystem::Show)
        .Operation("Hide", &ParticleSystem::Hide);
}

void ParticleSystem::Play() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // `alive` is left set, so OnLateFrame carries on until the births run out and then raises
    // `stopped`.
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.playing = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.Reset(); });
}

void ParticleSystem::Show() {
    // The object has to be active first, as Begin does nothing on a disabled system.
    GetObject().SetActive(true);
    Play();
}

void ParticleSystem::Hide() {
    GetObject().SetActive(false);
}

bool ParticleSystem::IsAlive() const {
    bool found = false;
    ForEachSystem(GetObject(), [&](const ParticleSystem& system) { found |= system.alive; });
    return found;
}

float ParticleSystem::Duration() const {
    return effect ? effect->Length() : 0;
}

void ParticleSystem::Draw(DrawList& list) const {
    if (births.empty()) return;
    const Pose pose = GetObject().DrawnPose();
    for (const Birth& birth : births) {
        const auto age = static_cast<float>(clock - birth.time);
        // A local emitter draws with the object's present pose, so its particles move along with
        // it; others stay with the pose of their birth.
        birth.emitter->Draw({birth.emitter->local ? pose : birth.origin, age, birth.count, birth.seed, tint}, list);
    }
}

void ParticleSystem::OnCreate() {
    // Add takes the capacity reserved here as its limit.
    if (effect) births.reserve(effect->Capacity());
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Reset();
}

void ParticleSystem::OnLateFrame(float seconds) {
    if (!alive) return;
    // Each step covers the time from `before` up to but not including `clock`, so steps join
    // without gaps or overlaps.
    const double before = std::exchange(clock, clock + seconds);
    // `life.y` is the longest life in the batch, so no particle is cut short.
    std::erase_if(births, [&](const Birth& birth) { return birth.time + birth.emitter->life.y <= clock; });

    if (playing) {
        // On the first step after Begin the last position may stem from an earlier play, and a
        // stream would be smeared from there.
        if (before == 0) lastPosition = GetObject().DrawnPose().position;
        for (const ParticleEmitter& emitter : effect->emitters) {
            if (emitter.burst > 0) EmitBursts(emitter, before - emitter.delay, clock - emitter.delay);
            if (emitter.rate > 0) EmitStream(emitter, before - emitter.delay, clock - emitter.delay);
        }
        lastPosition = GetObject().DrawnPose().position;
        playing = Loops() || clock < effect->Length();
    }
    if (playing || !births.empty()) return;

    // Cleared before the event, so that a listener that plays the effect again does not have its
    // new start undone.
    alive = false;
    if (destroyOnStop) GetObject().Destroy();
    stopped.Raise();
}

void ParticleSystem::Begin() {
    if (!effect || !IsActiveAndEnabled()) return;
    // Moves old births onto the new clock with their ages intact: one born at 2.5 when the clock
    // reads 3 becomes -0.5, still half a second old at 0.
    for (Birth& birth : births) birth.time -= clock;
    clock = 0;
    playing = alive = true;

    const Vec3 place = GetObject().Position();
    const uint64_t placeBits = uint64_t{std::bit_cast<uint32_t>(place.x)} << 32 | std::bit_cast<uint32_t>(place.z);
    // Place and frame are mixed in so that systems whose generators are in the same state can
    // still look different. Height is not part of it.
    random = Random(random.Next() ^ placeBits ^ GetTime().frame);
}

void ParticleSystem::Reset() {
    births.clear();
    playing = alive = false;
}

void ParticleSystem::EmitBursts(const ParticleEmitter& emitter, double from, double to) {
    const double period = effect->duration > 0 ? effect->duration : effect->Length();
    // Finds the first round at or after `from`: with a period of 2, a step from 1.99 to 2.01 gives
    // 2 and emits. At most one burst is added per step. Both times have the delay taken off, so a
    // negative `from` waits for 0.
    const double due = Loops() && from > 0 ? std::ceil(from / period) * period : 0;
    if (from <= due && due < to) Add(emitter, emitter.burst, due + emitter.delay, GetObject().DrawnPose());
}

// A moving emitter spreads the frame's particles along its way.
void ParticleSystem::EmitStream(const ParticleEmitter& emitter, double from, double to) {
    // Particle number n is due at n / rate, so no fraction is carried between frames. At a rate of
    // 20, a step from 0.12 to 0.22 emits numbers 3 and 4, due at 0.15 and 0.2 and placed 0.3 and
    // 0.8 of the way along the move. An empty step emits nothing, so the division by its length is
    // not reached.
    const double end = Loops() ? to : std::min<double>(to, effect->duration);
    const Pose now = GetObject().DrawnPose();
    for (auto index = static_cast<int64_t>(std::ceil(std::max(from, 0.0) * emitter.rate));
         static_cast<double>(index) < end * emitter.rate; ++index) {
        const double due = static_cast<double>(index) / emitter.rate;
        const Vec3 position = Lerp(lastPosition, now.position, static_cast<float>((due - from) / (to - from)));
        Add(emitter, 1, due + emitter.delay, {position, now.rotation, now.scale});
    }
}

void ParticleSystem::Add(const ParticleEmitter& emitter, int count, double time, const Pose& origin) {
    // When full, the oldest batch makes room, so the vector does not grow beyond what it holds.
    if (!births.empty() && births.size() == births.capacity()) births.erase(births.begin());
    births.push_back({origin, time, random.Next(), &emitter, count});
}

bool ParticleSystem::Loops() const {
    return loop.value_or(effect->loop);
}

}  // namespace ossmark
