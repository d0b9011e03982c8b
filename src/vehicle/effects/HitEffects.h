#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "vehicle/damage/DamageType.h"

namespace ossmark {

class ParticleSystem;

/// Flashes the models at and below its object when the object's DamageReceiver is hit.
class HitBlink final : public Component {
public:
    static void Describe(Type<HitBlink>& type);

    [[nodiscard]] const Material& Flash() const { return *material; }

    Material materialRef;
    LayerMask affectedLayersMask = allLayers;
    float blinkTime = 0.2f;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
    void OnDamage(float damage, DamageType type);

    std::shared_ptr<Material> material;
    float passTime = 0;
};

/// Plays the particles at and below its object when the DamageReceiver above it is hit by anything but fire.
class HitPlayVFX final : public Component {
private:
    void OnCreate() override;
    void OnDamage(float damage, DamageType type);

    std::vector<Ref<ParticleSystem>> particleSystems;
};

}  // namespace ossmark
