/*
 * The animator's speed doubles as the state: 0 means the large animation is idle, anything else
 * that it runs. An upgrade starts it when idle and shows smallFX otherwise, so OnAnimationFinished
 * must be called at its end before it can start again.
 */
#include "vehicle/garage/CarUpgradeFX.h"

#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/profile/Garage.h"

namespace ossmark {

void CarUpgradeFX::Describe(Type<CarUpgradeFX>& type) {
    type.Field("smallFX", &CarUpgradeFX::smallFX).Operation("OnAnimationFinished", &CarUpgradeFX::OnAnimationFinished);
}

void CarUpgradeFX::OnAnimationFinished() {
    largeFX->Replay();
    largeFX->speed = 0;
}

bool CarUpgradeFX::IsLargePlaying() const {
    return largeFX->speed != 0;
}

void CarUpgradeFX::OnCreate() {
    largeFX = &GetObject().Require<Animator>();
}

void CarUpgradeFX::OnEnable() {
    // Also brings a stand that was disabled in mid-animation back to idle.
    OnAnimationFinished();
    ListenWhileEnabled(Cars::OnCarUpgrade, &CarUpgradeFX::OnCarUpgrade);
}

void CarUpgradeFX::OnCarUpgrade(CARS_CARS::ID id) {
    if (id != garage->CurrentCarId()) return;
    if (IsLargePlaying()) {
        smallFX->Show();
    } else {
        largeFX->Replay();
        largeFX->speed = 1;
    }
}

}  // namespace ossmark
