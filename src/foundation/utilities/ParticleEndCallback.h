#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

namespace ossmark {

/// Tells when the particle system beside it has stopped.
class ParticleEndCallback final : public Component {
public:
    static void Describe(Type<ParticleEndCallback>& type);

    BoundEvent<> OnParticleEnd;

private:
    void OnFirstFrame() override;
};

}  // namespace ossmark
