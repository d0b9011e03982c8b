/*
 * Both components answer DamageReceiver's OnHit. HitBlink lays one overlay material over the
 * models and sweeps its _Rim value during blinkTime after a hit; HitPlayVFX starts the particle
 * systems it gathered at creation.
 */
#include "vehicle/effects/HitEffects.h"

#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/damage/DamageReceiver.h"

namespace ossmark {

void HitBlink::Describe(Type<HitBlink>& type) {
    type.Field("materialRef", &HitBlink::materialRef)
        .Field("affectedLayersMask", &HitBlink::affectedLayersMask)
        .Field("blinkTime", &HitBlink::blinkTime);
}

void HitBlink::OnCreate() {
    Listen(GetObject().Require<DamageReceiver>().OnHit, &HitBlink::OnDamage);
    // One copy for this object, shared by its renderers: a single SetFloat changes them all, and
    // materialRef stays as it was.
    material = std::make_shared<Material>(materialRef);
    for (MeshRenderer* renderer : GetObject().GetComponentsInChildren<MeshRenderer>(true)) {
        if (affectedLayersMask.Contains(renderer->GetObject().layer)) renderer->AddOverlay(material);
    }
    // Starts as already finished, so that nothing flashes before the first hit.
    passTime = blinkTime;
}

void HitBlink::OnFrame(float seconds) {
    if (passTime >= blinkTime) return;
    passTime += seconds;
    // The value climbs from a floor of 0.05 to 1: with blinkTime 0.2, it is 0.25 at 0.05 s after
    // the hit. The last frame may overshoot, hence the upper clamp.
    material->SetFloat("_Rim", std::clamp(passTime / blinkTime, 0.05f, 1.0f));
}

void HitBlink::OnDamage(float /*damage*/, DamageType /*type*/) {
    // A hit during a flash starts it over.
    passTime = 0;
}

void HitPlayVFX::OnCreate() {
    for (ParticleSystem* particles : GetObject().GetComponentsInChildren<ParticleSystem>())
        particleSystems.emplace_back(particles);
    if (auto* receiver = GetObject().GetComponentInParent<DamageReceiver>())
        Listen(receiver->OnHit, &HitPlayVFX::OnDamage);
}

void HitPlayVFX::OnDamage(float /*damage*/, DamageType type) {
    if (type == DamageType::FIRE) return;
    for (const auto& particles : particleSystems) {
        // Particles still alive from an earlier hit are left to finish.
        if (particles && !particles->IsAlive()) particles->Play();
    }
}

}  // namespace ossmark
