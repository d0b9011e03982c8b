/*
 * Turns the events of a BuffContainer into visuals. The base class subscribes in OnEnable, and its
 * virtual OnApply and OnDismiss carry each event to the subclass. The enemy version picks a
 * particle effect by buff type, while the car version overlays its body with a material whose
 * alpha OnFrame changes. A replaced buff raises no OnDismiss, so both OnApply methods can run
 * again while their visual is still on.
 */
#include "vehicle/buffs/BuffReactors.h"

#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/buffs/BuffContainer.h"

namespace ossmark {

void BuffReactorBase::OnEnable() {
    auto* container = GetObject().GetComponent<BuffContainer>();
    // Without a container beside it the reactor stays idle.
    if (!container) return;
    ListenWhileEnabled(container->OnApply, &BuffReactorBase::OnApply);
    ListenWhileEnabled(container->OnDismiss, &BuffReactorBase::OnDismiss);
}

void BuffVisualControllerEnemyDefault::Describe(Type<BuffVisualControllerEnemyDefault>& type) {
    type.Field("stunVFX", &BuffVisualControllerEnemyDefault::stunVFX)
        .Field("burningVFX", &BuffVisualControllerEnemyDefault::burningVFX);
}

void BuffVisualControllerEnemyDefault::OnCreate() {
    if (stunVFX) stunVFX->Hide();
    if (burningVFX) burningVFX->Hide();
}

void BuffVisualControllerEnemyDefault::OnApply(BuffBase& buff) {
    // A stun or burn calls this through ShowOn and the container's event then calls it again, so
    // an effect that is already playing is left alone.
    if (ParticleSystem* effect = EffectOf(buff); effect && !effect->IsPlaying()) effect->Show();
}

void BuffVisualControllerEnemyDefault::OnDismiss(BuffBase& buff) {
    if (ParticleSystem* effect = EffectOf(buff)) effect->Hide();
}

// Null for other buff types, which both callers take as nothing to show or hide.
ParticleSystem* BuffVisualControllerEnemyDefault::EffectOf(const BuffBase& buff) const {
    if (buff.Type() == ValuesTypes::STUN) return stunVFX.Get();
    return buff.Type() == ValuesTypes::BURNING ? burningVFX.Get() : nullptr;
}

void CarBuffVisualControllerDefault::Describe(Type<CarBuffVisualControllerDefault>& type) {
    type.Field("carBody", &CarBuffVisualControllerDefault::carBody)
        .Field("qDamageMaterialRef", &CarBuffVisualControllerDefault::qDamageMaterialRef)
        .Field("qDamageBlinkTime", &CarBuffVisualControllerDefault::qDamageBlinkTime);
}

void CarBuffVisualControllerDefault::OnCreate() {
    // A copy of its own, so that the blinking does not write to the configured material. The same
    // instance goes to each renderer, and OnDismiss needs it again to take the overlay off.
    qdamageMaterial = std::make_shared<Material>(qDamageMaterialRef);
}

void CarBuffVisualControllerDefault::OnApply(BuffBase& buff) {
    if (buff.Type() != ValuesTypes::DAMAGE) return;
    isQDamageActive = true;
    // A boost that replaces another starts the blink afresh at full alpha.
    qDamagePassTime = 0;
    for (MeshRenderer* renderer : carBody->GetComponentsInChildren<MeshRenderer>(true))
        renderer->AddOverlay(qdamageMaterial);
}

void CarBuffVisualControllerDefault::OnDismiss(BuffBase& buff) {
    if (buff.Type() != ValuesTypes::DAMAGE) return;
    isQDamageActive = false;
    for (MeshRenderer* renderer : carBody->GetComponentsInChildren<MeshRenderer>(true))
        renderer->RemoveOverlay(*qdamageMaterial);
}

void CarBuffVisualControllerDefault::OnFrame(float seconds) {
    if (!isQDamageActive) return;
    // A full cycle takes twice qDamageBlinkTime. At the default 0.5 the cosine is 1 at the start,
    // 0 after 0.25 seconds, -1 after 0.5 and 1 again after 1 second. The time advances afterwards,
    // so the first frame gets exactly 1.
    qdamageMaterial->color.a = std::cos(pi * qDamagePassTime / qDamageBlinkTime);
    qDamagePassTime += seconds;
}

}  // namespace ossmark
