/*
 * Each frame places the model at the collider's pose, then lets one skid test drive the trail, the
 * smoke and the InDrift event. The drag particles follow isDrag alone, which this class only
 * reads.
 */
#include "vehicle/driving/Wheel.h"

#include "engine/content/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/WheelCollider.h"

namespace ossmark {

namespace {

constexpr float trailHeight = 0.1f;

void SetPlaying(ParticleSystem* particles, bool playing) {
    // Acts only on a change, so it can be called every frame without restarting particles that
    // already play. Null is allowed.
    if (!particles || particles->IsPlaying() == playing) return;
    playing ? particles->Play() : particles->Stop();
}

}  // namespace

void Wheel::Describe(Type<Wheel>& type) {
    type.Field("isLeft", &Wheel::isLeft)
        .Field("visual", &Wheel::visual)
        .Field("colliderWheel", &Wheel::colliderWheel)
        .Field("trailRenderer", &Wheel::trailRenderer)
        .Field("smoke", &Wheel::smoke)
        .Field("drag", &Wheel::drag)
        .Field("slipSide", &Wheel::slipSide)
        .Field("slipForward", &Wheel::slipForward);
}

void Wheel::OnFirstFrame() {
    // Mirrors the model for the left side. It multiplies the present scale, so a second run would
    // undo it.
    if (isLeft) visual->SetLocalScale(visual->LocalScale() * Vec3(-1, 1, 1));
}

void Wheel::OnFrame(float /*seconds*/) {
    const Pose pose = colliderWheel->WheelPose();
    visual->SetPositionAndRotation(pose.position, pose.rotation);
    if (const auto& hit = colliderWheel->GroundHit())
        trailRenderer->GetObject().SetPosition(hit->point + hit->normal * trailHeight);

    const bool skid = IsSkidding();
    trailRenderer->emitting = skid;
    SetPlaying(smoke.Get(), skid);
    SetPlaying(drag.Get(), isDrag);
    if (skid) InDrift.Raise();
}

bool Wheel::IsSkidding() const {
    const auto& hit = colliderWheel->GroundHit();
    if (!hit) return false;
    // Forward slip counts only under braking: with slipForward 0.35, a slip of 0.5 is a locked
    // wheel with the brake on, but not while coasting.
    const bool locked = colliderWheel->brakeTorque > 0 && std::abs(hit->forwardSlip) > slipForward;
    return std::abs(hit->sidewaysSlip) > slipSide || locked || isDrag;
}

}  // namespace ossmark
