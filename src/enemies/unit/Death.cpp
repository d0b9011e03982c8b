/*
 * Decides how an enemy leaves the scene when it dies. DeathActionSelector hears the death and
 * either plays a DieEffect, whose end returns the enemy to its pool, or starts the ragdoll.
 * Despawning restores whatever the effect hid, ready for the next life. DyingUnder watches the
 * height and kills through the damage receiver, so a fall goes through the same death handling.
 */
#include "enemies/unit/Death.h"

#include "enemies/movement/RagdollHelper.h"
#include "enemies/unit/Destroyable.h"
#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "vehicle/damage/DamageReceiver.h"

namespace ossmark {

void DieEffect::Describe(Type<DieEffect>& type) {
    type.Field("disabledComponents", &DieEffect::disabledComponents)
        .Field("disableObjects", &DieEffect::disableObjects)
        .Field("OnEffectEnd", &DieEffect::OnEffectEnd)
        .Operation("PlayEffect", &DieEffect::PlayEffect);
}

void DieEffect::OnCreate() {
    dieEffect = &GetObject().Require<ParticleSystem>();
    // A looping system would not stop by itself, and the end of the effect is what triggers the
    // despawn.
    dieEffect->SetLooping(false);
    Listen(dieEffect->stopped, [this] { OnEffectEnd.Raise(); });
}

void DieEffect::PlayEffect() {
    GetObject().SetActive(true);
    for (const Ref<SceneObject>& part : disableObjects) {
        // Remembers only parts that were active, so Restore does not switch on something that was
        // already off before the death.
        if (part && part->IsActiveSelf()) hiddenObjects.emplace_back(part)->SetActive(false);
    }
    for (const Ref<Component>& component : disabledComponents) {
        if (component->IsEnabled()) stoppedComponents.emplace_back(component)->SetEnabled(false);
    }
    if (dieEffect) dieEffect->Play();
}

// Runs on every despawn, also after a ragdoll death, when both lists are empty and only the
// effect's own object is switched off.
void DieEffect::Restore() {
    GetObject().SetActive(false);
    for (const Ref<SceneObject>& part : hiddenObjects) part->SetActive(true);
    for (const Ref<Component>& component : stoppedComponents) component->SetEnabled(true);
    // Emptying the lists keeps one life's parts from being switched on again after a later one.
    hiddenObjects.clear();
    stoppedComponents.clear();
}

void DeathActionSelector::Describe(Type<DeathActionSelector>& type) {
    type.Field("overkillMinDamage", &DeathActionSelector::overkillMinDamage)
        .Field("overkillEffect", &DeathActionSelector::overkillEffect);
}

void DeathActionSelector::OnFirstFrame() {
    Listen(GetObject().Require<DamageReceiver>().OnDie, &DeathActionSelector::OnDie);
    Listen(overkillEffect->OnEffectEnd, &DeathActionSelector::OnDieEffectEnded);
}

void DeathActionSelector::OnDie(float overkill) {
    auto& ragdoll = GetObject().Require<RagdollHelper>();
    // The comparison is strict: with a threshold of 50, an overkill of 50 falls as a ragdoll and
    // 51 bursts.
    if (overkill > overkillMinDamage) {
        overkillEffect->PlayEffect();
        ragdoll.isDied = true;
    } else {
        ragdoll.OnDie();
    }
}

void DeathActionSelector::OnDieEffectEnded() {
    // The destroy timer may also be running. Whichever comes second finds the object inactive and
    // does nothing.
    GetObject().Require<Destroyable>().Despawn();
}

void DyingUnder::Describe(Type<DyingUnder>& type) {
    type.Field("minimalY", &DyingUnder::minimalY).Field("secondsPerCheck", &DyingUnder::secondsPerCheck);
}

Routine DyingUnder::Watch() {
    // The new life's hit points are set after the object is enabled.
    co_await NextFrame{};
    // With the defaults, an enemy at or below -1 can go unnoticed for up to 15 seconds.
    while (GetObject().Position().y > static_cast<float>(minimalY))
        co_await Seconds{static_cast<float>(secondsPerCheck)};
    auto& receiver = GetObject().Require<DamageReceiver>();
    receiver.Damage(receiver.GetHpShieldAmount(), DamageType::BUMP);
}

}  // namespace ossmark
