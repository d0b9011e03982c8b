/*
 * Each effect type has its own pool, filled at creation under the manager's object. Activate takes
 * an effect from its pool, places it and plays it; the VFXPoolObject added to each copy hands it
 * back once its particles have died.
 */
#include "vehicle/effects/VFXManager.h"

#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"

namespace ossmark {

void VFXManager::Describe(Type<VFXManager>& type) {
    type.Field("VFXPools", &VFXManager::VFXPools);
}

SceneObject& VFXManager::Activate(VFXType type, const Vec3& position) {
    SceneObject& effect = Get(type);
    effect.SetPosition(position);
    if (auto* particles = effect.GetComponent<ParticleSystem>()) particles->Play();
    return effect;
}

void VFXManager::Release(const VFXPoolObject& effect) {
    Pool(effect.vfxType).ReleasePooled(effect.GetObject());
}

void VFXManager::OnCreate() {
    for (const VFXType type : EnumValues<VFXType>()) {
        // Copies of earlier types are children already, so only those past this count get the
        // current type. If the first pool added 5 to an empty object, the second one's copies
        // start at index 5.
        const size_t earlier = GetObject().Children().size();
        Pool(type).InstatniatePool(GetObject());
        for (const auto& copy : GetObject().Children().subspan(earlier)) {
            auto& member = copy->AddComponent<VFXPoolObject>();
            member.manager = this;
            member.vfxType = type;
            member.ps = copy->GetComponent<ParticleSystem>();
        }
    }
}

void VFXPoolObject::OnFrame(float /*seconds*/) {
    // An effect without a ParticleSystem is not returned from here.
    if (ps && !ps->IsAlive()) manager->Release(*this);
}

void VFXPlayer::Describe(Type<VFXPlayer>& described) {
    described.Field("type", &VFXPlayer::type).Operation("Play", &VFXPlayer::Play);
}

void VFXPlayer::Play() {
    if (const auto manager = VFXManager::Instance(GetWorld())) manager->Activate(type, GetObject().Position());
}

}  // namespace ossmark
