/*
 * Makes the effect components findable by name and ties ".effect" files to ParticleEffect; it has
 * to run before content that uses them is read.
 */
#include "engine/effects/EffectTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/effects/Motions.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

namespace ossmark {

void AddEffectTypes(TypeRegistry& types) {
    types.Add<ParticleSystem, TrailRenderer, Hover, Recoil>();
    types.AddAsset<ParticleEffect>(".effect");
}

}  // namespace ossmark
