#pragma once

#include <vector>

#include "engine/content/BoundEvent.h"
#include "engine/math/Curve.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Layer.h"
#include "vehicle/driving/CarAxel.h"

namespace ossmark {

class AudioManager;
class EngineSound;
class Rigidbody;

/// The motor and its automatic gearbox: turns throttle, brake and steering into torques on the axles.
class CarEngine final : public Component, public ICollisionListener {
public:
    static constexpr float kmph_to_mps = 0.2777778f;
    static constexpr float MpS_to_KMpH = 3.6f;

    /// In every frame, with the metres driven in it.
    static inline Event<float> DistancePassed;

    static void Describe(Type<CarEngine>& type);
    void Construct(AudioManager& audio) { audioManager = &audio; }

    /// With both wheels of some axle.
    [[nodiscard]] bool IsGrounded() const;

    /// In km/h.
    [[nodiscard]] float GetSpeed() const;

    /// As a share of the top speed.
    [[nodiscard]] float GetSpeedDelta() const { return GetSpeed() / maxSpeedKPH; }
    [[nodiscard]] float GetEngineRpm() const { return engineRPM; }
    [[nodiscard]] Rigidbody& Body() const { return *carRigidbody; }

    [[nodiscard]] float Steer() const { return steer; }
    [[nodiscard]] float BreakForce() const { return breakForce; }
    [[nodiscard]] float Acceleration() const { return acceleration; }
    [[nodiscard]] int Gear() const { return currentGear; }
    void SetSteer(float degrees) { steer = std::clamp(degrees, -maxSteer, maxSteer); }
    void SetBreakForce(float share) { breakForce = Clamp01(share); }
    void SetAcceleration(float share) { acceleration = Clamp01(share); }
    void SetGear(int gear) { currentGear = std::min(gear, 4); }
    void GearShift();
    void MuteSound();

    std::vector<CarAxel> axels;
    Ref<SceneObject> centerOfMass;
    float maxSpeedKPH = 250;
    float maxSteer = 35;
    float motorTorque = 1500;
    float breakTorque = 5000;
    float maxEngineRPM = 6000;

    /// For each gear, the share of the top speed at which it runs out. Gear 0 is engaged only while braking.
    std::vector<float> gearSpeedRatio = std::vector<float>(5);

    /// Factors on the torque, by the share of the top RPM and of the top speed.
    Curve engineEffciency;
    Curve maxSpeedLimiter;

    /// The object with the CarAudio, under which the copy of `sfxEngine` is made.
    Ref<SceneObject> audio;
    Ref<EngineSound> sfxEngine;

    /// The share of the top speed below which the driven wheels spin.
    float dragVfxSpeed = 0.2f;
    LayerMask collideInvokersMask;

    /// Compared with the squared impulse.
    float impulseToDetectCollide = 100;
    BoundEvent<> OnCarCollide;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
    void OnCollisionEnter(const Collision& collision) override;

    void SetUpGearbox();
    void ApplyForces();

    /// At that speed in km/h.
    [[nodiscard]] float WheelRpm(float speed) const { return speed * 1000 / 60 / wheelSize; }

    AudioManager* audioManager = nullptr;
    Ref<Rigidbody> carRigidbody;
    Ref<EngineSound> sfxEngineInstance;
    std::vector<float> GearRatio;
    int currentGear = 1;
    float engineRPM = 0;
    float minEngineRPM = 0;

    /// The circumference.
    float wheelSize = 0;
    float steer = 0;
    float breakForce = 0;
    float acceleration = 0;
};

}  // namespace ossmark
