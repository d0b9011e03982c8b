/*
 * Turns changes of a car's health into a lasting warning and short hit effects. The base class
 * follows the car and decides when each is due, and the derived classes only decide what is shown.
 * UpdateCurrentCar sets the warning at once and then leaves the rest to the health event.
 */
#include "interface/hud/BloodScreen.h"

#include "engine/content/Type.h"
#include "engine/ui/Tweens.h"
#include "vehicle/damage/Health.h"

namespace ossmark {

void BloodScreen::Describe(Type<BloodScreen>& type) {
    type.Base<CarWidget>().Field("hpToWarn", &BloodScreen::hpToWarn).Field("hpToGlitch", &BloodScreen::hpToGlitch);
}

void BloodScreen::UpdateCurrentCar(const SceneObject& car) {
    Health* health = car.GetComponent<Health>();
    if (!health) return;  // The garage's cars have none.
    // A new car counts as full until its first event, so the previous car's health is never
    // compared with it.
    prevFraction = 1;
    // Without this call the previous car's warning would stay until the new car's health changed.
    ShowWarning(health->GetProgress() < hpToWarn);
    healthChanged = health->OnHPChanged.Subscribe([this, health](float) {
        const float fraction = health->GetProgress();
        ShowWarning(fraction < hpToWarn);
        // The exchange stores the new fraction and returns the old one, so the memory is updated
        // by healing too. Going from 0.8 to 0.5 plays a hit, rising to 0.7 does not, and falling
        // to 0.6 does again. The glitch limit is inclusive, unlike the warning's.
        if (fraction < std::exchange(prevFraction, fraction)) PlayHit(fraction <= hpToGlitch);
    });
}

void BloodScreenCracks::Describe(Type<BloodScreenCracks>& type) {
    type.Base<BloodScreen>()
        .Field("generalHit", &BloodScreenCracks::generalHit)
        .Field("cracks", &BloodScreenCracks::cracks)
        .Field("dangerOverlay", &BloodScreenCracks::dangerOverlay);
}

void BloodScreenCracks::ShowWarning(bool shown) {
    dangerOverlay->SetActive(shown);
}

void BloodScreenCracks::PlayHit(bool glitch) {
    // Cracks come on top of the general hit, and only at low health.
    if (glitch) cracks->Play();
    generalHit->Play();
}

void BloodScreenFX::Describe(Type<BloodScreenFX>& type) {
    type.Base<BloodScreen>()
        .Field("leftLoop", &BloodScreenFX::leftLoop)
        .Field("rightLoop", &BloodScreenFX::rightLoop)
        .Field("leftParticleSystem", &BloodScreenFX::leftParticleSystem)
        .Field("rightParticleSystem", &BloodScreenFX::rightParticleSystem)
        .Field("leftBlinker", &BloodScreenFX::leftBlinker)
        .Field("rightBlinker", &BloodScreenFX::rightBlinker);
}

void BloodScreenFX::ShowWarning(bool shown) {
    leftLoop->SetActive(shown);
    rightLoop->SetActive(shown);
}

void BloodScreenFX::PlayHit(bool glitch) {
    // The particles are kept for hits at low health, while the blinkers answer every hit.
    if (glitch) {
        leftParticleSystem->Play();
        rightParticleSystem->Play();
    }
    leftBlinker->Play();
    rightBlinker->Play();
}

}  // namespace ossmark
