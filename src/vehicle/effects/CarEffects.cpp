/*
 * Two particle triggers for a car. The landing effect is played on each call, while the crash
 * effect answers the engine's OnCarCollide and plays only if something in the engine's mask is
 * within a sphere around its own spot.
 */
#include "vehicle/effects/CarEffects.h"

#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "vehicle/driving/CarEngine.h"

namespace ossmark {

void CarLandingVfx::Describe(Type<CarLandingVfx>& type) {
    type.Operation("OnJumpEnd", &CarLandingVfx::OnJumpEnd);
}

void CarLandingVfx::OnJumpEnd() {
    // A landing cuts short the effect of the one before, whereas OnCrash ignores a crash while its
    // effect is still alive.
    if (landingVfx->IsAlive()) landingVfx->Stop();
    landingVfx->Play();
}

void CarLandingVfx::OnCreate() {
    landingVfx = &GetObject().Require<ParticleSystem>();
}

void CarVFXCrash::Describe(Type<CarVFXCrash>& type) {
    type.Field("radius", &CarVFXCrash::radius).Field("offset", &CarVFXCrash::offset);
}

void CarVFXCrash::OnCreate() {
    carEngine = GetObject().GetComponentInParent<CarEngine>();
    crashVfx = &GetObject().Require<ParticleSystem>();
}

void CarVFXCrash::OnEnable() {
    ListenWhileEnabled(carEngine->OnCarCollide, &CarVFXCrash::OnCrash);
}

void CarVFXCrash::OnCrash() {
    if (crashVfx->IsAlive()) return;
    // The offset turns with the object, so the sphere stays on the same side of the car whichever
    // way it faces.
    const Vec3 center = GetObject().Position() + GetObject().Rotation() * offset;
    if (physics->CheckSphere(center, radius, carEngine->collideInvokersMask)) crashVfx->Play();
}

}  // namespace ossmark
