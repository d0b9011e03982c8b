/*
 * Shows a particle effect when a booster of the configured type is collected, and hides it again
 * when the particles stop.
 */
#include "vehicle/perks/PerkTargetVFX.h"

#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "vehicle/boosters/BoosterBase.h"

namespace ossmark {

void PerkTargetVFX::Describe(Type<PerkTargetVFX>& description) {
    description.Field("type", &PerkTargetVFX::type).Operation("OnBuffFinished", &PerkTargetVFX::OnBuffFinished);
}

void PerkTargetVFX::OnBuffFinished(ValuesTypes buff) {
    // Only an effect of type DAMAGE ends with its buff; the other types ignore this call. It
    // deactivates the whole object, not just the particles.
    if (buff == ValuesTypes::DAMAGE && type == BOOSTERS_BOOSTERS::ID::DAMAGE) GetObject().SetActive(false);
}

void PerkTargetVFX::OnFirstFrame() {
    auto& particles = GetObject().Require<ParticleSystem>();
    particles.Hide();
    Listen(particles.stopped, [&particles] { particles.Hide(); });
    Listen(BoosterBase::OnBoosterCollected, [this, &particles](BOOSTERS_BOOSTERS::ID collected) {
        if (collected == type) particles.Show();
    });
}

}  // namespace ossmark
