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
    damageReceiver = &GetObject().Require<DamageReceiver>();
    Listen(DamageReceiver::OnDamage, &HitBlink::OnDamage);
    material = std::make_shared<Material>(materialRef);
    for (MeshRenderer* renderer : GetObject().GetComponentsInChildren<MeshRenderer>(true)) {
        if (affectedLayersMask.Contains(renderer->GetObject().layer)) renderer->AddOverlay(material);
    }
    passTime = blinkTime;
}

void HitBlink::OnFrame(float seconds) {
    if (passTime >= blinkTime) return;
    passTime += seconds;
    material->SetFloat("_Rim", std::clamp(passTime / blinkTime, 0.05f, 1.0f));
}

void HitBlink::OnDamage(const DamageReceiver& receiver, float /*damage*/, DamageType /*type*/) {
    if (damageReceiver == &receiver) passTime = 0;
}

void HitPlayVFX::OnCreate() {
    damageReceiver = GetObject().GetComponentInParent<DamageReceiver>();
    for (ParticleSystem* particles : GetObject().GetComponentsInChildren<ParticleSystem>())
        particleSystems.emplace_back(particles);
    Listen(DamageReceiver::OnDamage, &HitPlayVFX::OnDamage);
}

void HitPlayVFX::OnDamage(const DamageReceiver& receiver, float /*damage*/, DamageType type) {
    if (damageReceiver != &receiver || type == DamageType::FIRE) return;
    for (const auto& particles : particleSystems) {
        if (particles && !particles->IsAlive()) particles->Play();
    }
}

}  // namespace ossmark
