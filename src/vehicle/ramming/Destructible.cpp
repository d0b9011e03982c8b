/*
 * Swaps a whole prop for its loose pieces once the DamageReceiver on the same object raises OnDie.
 * Break hides the whole model, hands the children of broken to Scatter one by one, and then lets a
 * DamageDealer, if there is one, hurt what lies within explosionRadius. The prop is destroyed
 * last, because the earlier steps still read its position, parent and dealer.
 */
#include "vehicle/ramming/Destructible.h"

#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "vehicle/damage/DamageDealer.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/effects/AutoDestroyable.h"

namespace ossmark {

void Destructible::Describe(Type<Destructible>& type) {
    type.Field("unbroken", &Destructible::unbroken)
        .Field("broken", &Destructible::broken)
        .Field("explosionForce", &Destructible::explosionForce)
        .Field("explosionRadius", &Destructible::explosionRadius)
        .Field("disappearDelay", &Destructible::disappearDelay)
        .Field("mask", &Destructible::mask);
}

void Destructible::OnCreate() {
    Listen(GetObject().Require<DamageReceiver>().OnDie, [this](float /*overkill*/) { Break(); });
}

void Destructible::Break() {
    unbroken->SetActive(false);

    // The pieces leave before they are switched on, so that none ever counts as a part of the prop's own body.
    while (!broken->Children().empty()) Scatter(*broken->Children().front());
    DamageSurroundings();
    GetObject().Destroy();
}

void Destructible::Scatter(SceneObject& piece) const {
    // Moving the piece to the prop's parent also takes it out of broken's children, and that is
    // what ends the loop in Break.
    piece.SetParent(GetObject().Parent());
    if (auto* body = piece.GetComponent<Rigidbody>(); body && explosionForce > 0)
        body->AddExplosionForce(explosionForce, GetObject().Position(), 0);
    // A piece without this component gets no timed removal here.
    if (auto* debris = piece.GetComponent<AutoDestroyable>()) debris->Destroy(disappearDelay, false);
}

void Destructible::DamageSurroundings() const {
    const auto* dealer = GetObject().GetComponent<DamageDealer>();
    if (!dealer) return;
    std::vector<Collider*> near;
    GetWorld().Get<Physics>().OverlapSphere(GetObject().Position(), explosionRadius, mask, near);
    dealer->DealDamage(near, DamageType::EXPLOSION);
}

}  // namespace ossmark
