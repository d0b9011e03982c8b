#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/ObjectPool.h"

namespace ossmark {

class DamageReceiver;
class ParticleSystem;

/// The burst that takes the place of a body, on a child object of its own.
class DieEffect final : public Component {
public:
    static void Describe(Type<DieEffect>& type);

    void PlayEffect();

    /// Switches on again what the effect switched off.
    void Restore();

    BoundEvent<> OnEffectEnd;

private:
    void OnCreate() override;

    std::vector<Ref<Component>> disabledComponents;
    std::vector<Ref<SceneObject>> disableObjects;
    Ref<ParticleSystem> dieEffect;
    std::vector<Ref<SceneObject>> hiddenObjects;
    std::vector<Ref<Component>> stoppedComponents;
};

/// Bursts an enemy that took far more than it needed, and lets any other fall as a ragdoll.
class DeathActionSelector final : public Component, public IPoolable {
public:
    static void Describe(Type<DeathActionSelector>& type);

    void OnSpawn() override {}
    void OnDespawn() override { overkillEffect->Restore(); }

private:
    void OnFirstFrame() override;
    void OnDie(float overkill);
    void OnDieEffectEnded();

    float overkillMinDamage = 0;
    Ref<DieEffect> overkillEffect;
};

/// Kills an enemy that has fallen out of the level.
class DyingUnder final : public Component {
public:
    static void Describe(Type<DyingUnder>& type);

private:
    void OnEnable() override { watch = StartRoutine(Watch()); }
    void OnDisable() override { StopRoutine(watch); }
    Routine Watch();

    int minimalY = -1;
    int secondsPerCheck = 15;
    RoutineId watch = 0;
};

}  // namespace ossmark
