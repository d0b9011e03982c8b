#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace ossmark {

class BuffBase;
class BuffContainer;
class ParticleSystem;

/// Follows the BuffContainer beside it while enabled.
class BuffReactorBase : public Component {
public:
    virtual void OnApply(BuffBase& /*buff*/) {}
    virtual void OnDismiss(BuffBase& /*buff*/) {}

private:
    void OnEnable() final;
};

/// Shows that an enemy is stunned or burning.
class BuffVisualControllerEnemyDefault final : public BuffReactorBase {
public:
    static void Describe(Type<BuffVisualControllerEnemyDefault>& type);

    void OnApply(BuffBase& buff) override;
    void OnDismiss(BuffBase& buff) override;

private:
    void OnCreate() override;
    [[nodiscard]] ParticleSystem* EffectOf(const BuffBase& buff) const;

    Ref<ParticleSystem> stunVFX;
    Ref<ParticleSystem> burningVFX;
};

/// Makes the car blink while its damage is boosted.
class CarBuffVisualControllerDefault final : public BuffReactorBase {
public:
    static void Describe(Type<CarBuffVisualControllerDefault>& type);

    void OnApply(BuffBase& buff) override;
    void OnDismiss(BuffBase& buff) override;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;

    Ref<SceneObject> carBody;
    Material qDamageMaterialRef;
    float qDamageBlinkTime = 0.5f;

    std::shared_ptr<Material> qdamageMaterial;
    float qDamagePassTime = 0;
    bool isQDamageActive = false;
};

}  // namespace ossmark
