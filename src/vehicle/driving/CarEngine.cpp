/*
 * Drives the car by turning its speed, gear and inputs into wheel torque, braking and steering.
 * OnCreate prepares the body, the gear ratios and the engine sound, on which each OnFrame then
 * relies. GearShift picks the gear by the share of the top speed, and ApplyForces uses that gear's
 * ratio for both engine speed and torque. Collisions are filtered by layer and impulse before
 * listeners hear of them.
 */
#include "vehicle/driving/CarEngine.h"

#include "engine/audio/EngineSound.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "foundation/audio/AudioManager.h"

namespace ossmark {

namespace {

constexpr float idleRpmShare = 0.03f;

/// Shares of the top speed: how early a gear is left for the next, and how late for the one below.
constexpr float upShiftMargin = 0.05f;
constexpr float downShiftMargin = 0.1f;

}  // namespace

void CarEngine::Describe(Type<CarEngine>& type) {
    type.Field("axels", &CarEngine::axels)
        .Field("centerOfMass", &CarEngine::centerOfMass)
        .Field("maxSpeedKPH", &CarEngine::maxSpeedKPH)
        .Field("maxSteer", &CarEngine::maxSteer)
        .Field("motorTorque", &CarEngine::motorTorque)
        .Field("breakTorque", &CarEngine::breakTorque)
        .Field("maxEngineRPM", &CarEngine::maxEngineRPM)
        .Field("gearSpeedRatio", &CarEngine::gearSpeedRatio)
        .Field("engineEffciency", &CarEngine::engineEffciency)
        .Field("maxSpeedLimiter", &CarEngine::maxSpeedLimiter)
        .Field("audio", &CarEngine::audio)
        .Field("sfxEngine", &CarEngine::sfxEngine)
        .Field("dragVfxSpeed", &CarEngine::dragVfxSpeed)
        .Field("collideInvokersMask", &CarEngine::collideInvokersMask)
        .Field("impulseToDetectCollide", &CarEngine::impulseToDetectCollide)
        .Field("OnCarCollide", &CarEngine::OnCarCollide);
}

// One axle with both wheels down is enough.
bool CarEngine::IsGrounded() const {
    return std::ranges::any_of(axels, &CarAxel::IsGrounded);
}

float CarEngine::GetSpeed() const {
    // In km/h and without a sign, so reversing also counts as speed. It is 0 until OnCreate has
    // found the body.
    return carRigidbody ? length(carRigidbody->Velocity()) * MpS_to_KMpH : 0;
}

void CarEngine::MuteSound() {
    // OnFrame switches the sound on and off but leaves this volume alone, so the mute outlasts a
    // change of the setting.
    if (sfxEngineInstance) sfxEngineInstance->masterVolume = 0;
}

void CarEngine::GearShift() {
    const float share = GetSpeedDelta();
    int gear = currentGear;
    // The two margins leave a gap that stops flicker between gears. With shares of 0.3, 0.6 and 1,
    // gear 1 is left above 0.55, but gear 2 drops back only below 0.5.
    if (share > gearSpeedRatio[gear] - upShiftMargin) {
        ++gear;
    } else if (gear > 0 && share < gearSpeedRatio[gear - 1] - downShiftMargin) {
        --gear;
    }
    // Gear 1 is the lowest that can result, and the top gear stays put above its threshold. The
    // clamp needs at least two entries, which SetUpGearbox ensures.
    currentGear = std::clamp(gear, 1, static_cast<int>(gearSpeedRatio.size()) - 1);
}

void CarEngine::OnCreate() {
    carRigidbody = &GetObject().Require<Rigidbody>();
    carRigidbody->SetCenterOfMass(centerOfMass->LocalPosition());
    SetUpGearbox();

    sfxEngineInstance = &GetWorld().Instantiate(*sfxEngine, audio.Get());
    sfxEngineInstance->maxRpmLimit = maxEngineRPM;
    sfxEngineInstance->SetEnabled(audioManager->EnableSFX());
}

void CarEngine::SetUpGearbox() {
    const auto driven = std::ranges::find_if(axels, &CarAxel::isMotorized);
    // A share of 0 would give a gear a top speed of 0, and the ratios below divide by the wheel
    // speed there.
    if (driven == axels.end() || gearSpeedRatio.size() < 2 || std::ranges::min(gearSpeedRatio) <= 0)
        throw ContentError(GetObject().FullName() + ": a CarEngine needs a motorized axle and two gears above 0");

    // The circumference, from the radius of the first motorized axle.
    wheelSize = 2 * pi * driven->GetWheelSize();
    minEngineRPM = idleRpmShare * maxEngineRPM;
    // Each ratio makes the engine reach maxEngineRPM at the gear's share of the top speed: with a
    // share of 0.5 and a top speed of 100 km/h, that is at 50 km/h.
    for (const float share : gearSpeedRatio) GearRatio.push_back(maxEngineRPM / WheelRpm(share * maxSpeedKPH));
}

void CarEngine::OnFrame(float seconds) {
    // Converts to metres: 36 km/h is 10 metres per second, so a frame of 0.02 seconds adds 0.2.
    DistancePassed.Raise(GetSpeed() * kmph_to_mps * seconds);
    // ApplyForces runs at the end of this method, so the sound gets the engine speed of the frame
    // before.
    sfxEngineInstance->rpm = engineRPM;
    sfxEngineInstance->SetEnabled(audioManager->EnableSFX());

    // Wheels count as dragging while the car accelerates forwards below this share of its top
    // speed.
    const bool drag = GetSpeedDelta() < dragVfxSpeed && acceleration > 0;
    for (const CarAxel& axel : axels) axel.ApplyDrag(drag);
    ApplyForces();
}

void CarEngine::ApplyForces() {
    const float ratio = GearRatio.at(currentGear);
    // The lower bound keeps the engine idling at standstill, and the upper one holds when the car
    // outruns its gear.
    engineRPM = std::clamp(WheelRpm(GetSpeed()) * ratio, minEngineRPM, maxEngineRPM);
    // The sign comes from acceleration, so a negative input reverses the torque. One curve is read
    // at the share of maximum engine speed, the other at the share of top speed.
    const float torque = engineEffciency.Evaluate(engineRPM / maxEngineRPM) * motorTorque * ratio * acceleration *
                         maxSpeedLimiter.Evaluate(GetSpeedDelta());
    for (const CarAxel& axel : axels) {
        axel.ApplyTorque(torque);
        axel.ApplyBreakTorque(breakTorque * breakForce);
        axel.ApplySteer(steer);
    }
}

void CarEngine::OnCollisionEnter(const Collision& collision) {
    const bool counts = collideInvokersMask.Contains(collision.other.GetObject().layer);
    // The squared length is compared, so a threshold of 100 takes an impulse above 10.
    if (counts && SqrLength(collision.impulse) > impulseToDetectCollide) OnCarCollide.Raise();
}

}  // namespace ossmark
