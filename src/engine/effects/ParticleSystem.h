#pragma once

#include <optional>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/BoundEvent.h"
#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace ossmark {

struct ParticleEffect;
struct ParticleEmitter;

/// Plays an effect at its object, in game time. Play, Stop, Clear and IsAlive take in the systems on the active objects
/// below it. Disabling it clears it.
class ParticleSystem final : public Drawable {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// From the start; particles that are alive stay. Does nothing while disabled.
    void Play();

    /// Without the systems below it.
    void PlayAlone() {
        if (IsActiveAndEnabled()) Begin();
    }

    /// Stops emitting and lets the particles die.
    void Stop();

    /// Stops and removes the particles, without raising `stopped`.
    void Clear();

    /// Switches its object on and plays, or stops and switches it off.
    void Show();
    void Hide();

    /// From Play until Stop or its own end.
    [[nodiscard]] bool IsPlaying() const { return playing; }

    /// Playing, or with particles left.
    [[nodiscard]] bool IsAlive() const;

    /// Seconds from Play until the last particle of one round is gone.
    [[nodiscard]] float Duration() const;

    /// In place of the effect's own setting.
    void SetLooping(bool value) { loop = value; }

    void Draw(DrawList& list) const override;

    Asset<ParticleEffect> effect;
    bool playOnEnable = true;
    bool destroyOnStop = false;

    /// Multiplies every particle's colour.
    Color tint;

    /// The last particle has died and no more will come.
    BoundEvent<> stopped;

private:
    /// Particles of one emitter that were born together.
    struct Birth {
        Pose origin;
        double time;
        uint64_t seed;
        const ParticleEmitter* emitter;
        int count;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame(float seconds) override;

    void Begin();
    void Reset();
    void EmitBursts(const ParticleEmitter& emitter, double from, double to);
    void EmitStream(const ParticleEmitter& emitter, double from, double to);
    void Add(const ParticleEmitter& emitter, int count, double time, const Pose& origin);
    [[nodiscard]] bool Loops() const;

    std::optional<bool> loop;
    std::vector<Birth> births;

    /// Its own, so that effects never change what happens in the game.
    Random random;
    Vec3 lastPosition{0};

    /// Seconds since Play.
    double clock = 0;
    bool playing = false;
    bool alive = false;
};

}  // namespace ossmark
