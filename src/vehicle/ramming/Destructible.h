#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace ossmark {

/// A prop that bursts into pieces when its DamageReceiver dies, and with a DamageDealer hurts what is near.
class Destructible final : public Component {
public:
    static void Describe(Type<Destructible>& type);

    Ref<SceneObject> unbroken;

    /// Its children are the pieces.
    Ref<SceneObject> broken;
    float explosionForce = 150;
    float explosionRadius = 5;
    float disappearDelay = 5;
    LayerMask mask;

private:
    void OnCreate() override;
    void Break();
    void Scatter(SceneObject& piece) const;
    void DamageSurroundings() const;
};

}  // namespace ossmark
