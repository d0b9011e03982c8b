/*
 * Forwards the stopped event of the particle system on the same object to OnParticleEnd, whose
 * listeners can be bound in content.
 */
#include "foundation/utilities/ParticleEndCallback.h"

#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"

namespace ossmark {

void ParticleEndCallback::Describe(Type<ParticleEndCallback>& type) {
    type.Field("OnParticleEnd", &ParticleEndCallback::OnParticleEnd);
}

void ParticleEndCallback::OnFirstFrame() {
    Listen(GetObject().Require<ParticleSystem>().stopped, [this] { OnParticleEnd.Raise(); });
}

}  // namespace ossmark
