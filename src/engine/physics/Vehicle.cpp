/*
 * Drives Bullet's raycast vehicle from the WheelColliders and writes its results back to them. In
 * each Step the torques and steering go in, updateVehicle finds the ground through castRay and
 * pushes the chassis, and Report turns the outcome into hits, extension and roll. The grounded
 * state just reported then decides what follows: with all wheels down NoteFooting records the
 * place, otherwise KeepUpright and HopIfStranded change the body's velocities, unless it lies
 * overturned.
 */
#include "engine/physics/Vehicle.h"

#include "engine/physics/Simulation.h"
#include "engine/physics/WheelCollider.h"

namespace ossmark {
namespace {

/// In multiples of the body's mass: what a spring can push on a hard landing.
constexpr float mostSpringAcceleration = 80;

}  // namespace

Vehicle::Vehicle(BodyProxy& chassis, std::span<WheelCollider* const> wheels)
    : chassis(chassis), wheels(wheels), vehicle({}, &chassis.rigid, this) {
    // Until it has stood on all its wheels elsewhere, a stranded body hops back towards the place
    // where it was made.
    footing = earlierFooting = FromBullet(chassis.rigid.getCenterOfMassPosition());
    // The indices of the right, up and forward axes: x, y and z.
    vehicle.setCoordinateSystem(0, 1, 2);
    for (const WheelCollider* wheel : wheels) {
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = wheel->spring;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = wheel->damper;
        // Bullet takes this one length in centimetres, so 0.4 metres becomes 40.
        tuning.m_maxSuspensionTravelCm = wheel->suspensionDistance * 100;
        tuning.m_maxSuspensionForce = chassis.body.mass * mostSpringAcceleration;
        tuning.m_frictionSlip = wheel->grip;
        // Bullet wants the mount in the chassis' own frame, with the suspension pointing down and
        // the axle along -x.
        const btVector3 mount = chassis.Frame().invXform(ToBullet(wheel->GetObject().Position()));
        vehicle.addWheel(mount, {0, -1, 0}, {-1, 0, 0}, wheel->suspensionDistance, wheel->radius, tuning, true)
            .m_rollInfluence = wheel->lean;
        // castRay is not told which wheel asks, so all the rays share the union of the wheels'
        // layers.
        ground = ground | wheel->ground;
    }
}

void Vehicle::Step(float seconds) {
    for (int i = 0; const WheelCollider* wheel : wheels) {
        // Bullet ignores the brake of a wheel that is driven at all.
        vehicle.applyEngineForce(wheel->brakeTorque > 0 ? 0 : wheel->motorTorque / wheel->radius, i);
        // Torque over radius is a force, but Bullet takes the brake as an impulse for the step:
        // 700 newton metres on a 0.35 metre wheel make 2000 newtons, and over 0.02 seconds 40
        // newton seconds.
        vehicle.setBrake(wheel->brakeTorque / wheel->radius * seconds, i);
        vehicle.setSteeringValue(wheel->steerAngle * degreesToRadians, i++);
    }
    vehicle.updateVehicle(seconds);
    for (int i = 0; WheelCollider * wheel : wheels) Report(*wheel, vehicle.getWheelInfo(i++), seconds);

    const Vec3 up = chassis.body.GetObject().Up();
    // This reads the hits that Report has just set, so it must come after the loop above.
    if (std::ranges::all_of(wheels, &WheelCollider::IsGrounded)) {
        NoteFooting();
    } else if (up.y >= Tuning().overturned) {
        KeepUpright(up, seconds);
        HopIfStranded(seconds);
    }
}

void* Vehicle::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const Vec3 ray = FromBullet(to - from);
    std::optional<RaycastHit> nearest;
    chassis.simulation.Tree().ForEachHit(
        FromBullet(from), 0, Normalized(ray), length(ray), ground, [&](const RaycastHit& hit) {
            // The ray starts at the body's own wheel mount, so without this test the car could
            // stand on its own colliders or on a trigger.
            if (hit.collider->isTrigger || hit.collider->AttachedRigidbody() == &chassis.body) return;
            if (!nearest || hit.distance < nearest->distance) nearest = hit;
        });
    if (!nearest) return nullptr;
    result.m_hitPointInWorld = ToBullet(nearest->point);
    result.m_hitNormalInWorld = ToBullet(nearest->normal);
    result.m_distFraction = nearest->distance / length(ray);
    // Bullet only checks this for null, and treats whatever was hit as fixed ground.
    return nearest->collider;
}

void Vehicle::Report(WheelCollider& wheel, const btWheelInfo& info, float seconds) const {
    const btWheelInfo::RaycastInfo& ray = info.m_raycastInfo;
    wheel.extension = ray.m_suspensionLength;
    wheel.hit.reset();
    if (ray.m_isInContact) {
        const btRigidBody& rigid = chassis.rigid;
        const Vec3 velocity =
            FromBullet(rigid.getVelocityInLocalPoint(ray.m_contactPointWS - rigid.getCenterOfMassPosition()));
        // The contact's velocity as the steered wheel sees it: x is sideways, z is ahead.
        const Vec3 along = glm::conjugate(wheel.GetObject().Rotation() * Euler(0, wheel.steerAngle, 0)) * velocity;

        // Bullet's wheels neither spin nor lock, so their slip is what is asked of them against what they can give.
        const float torque =
            wheel.brakeTorque > 0 ? -wheel.brakeTorque * Clamp01(std::abs(along.z)) : wheel.motorTorque;
        // With a grip of 2.5 and a load of 3000 newtons the tyre holds 7500, so a drive of 1000
        // newtons gives a slip of 0.13. The floor of 1 avoids a division by zero on an unloaded
        // wheel. Below 1 metre per second the braking torque above fades with speed, so a car at
        // rest on its brakes does not report locked wheels.
        const float hold = std::max(wheel.grip * info.m_wheelsSuspensionForce, 1.0f);
        wheel.hit = WheelHit{FromBullet(ray.m_contactPointWS), FromBullet(ray.m_contactNormalWS),
                             std::clamp(torque / wheel.radius / hold, -1.0f, 1.0f),
                             along.x / std::max(std::abs(along.z), 1.0f)};
        wheel.rollingSpeed = along.z;
    }
    // In the air `rollingSpeed` keeps its last value, so the wheel coasts on. At 3.5 metres per
    // second a 0.35 metre wheel turns 10 radians per second.
    wheel.rollDegrees = Repeat(wheel.rollDegrees + wheel.rollingSpeed / wheel.radius * radiansToDegrees * seconds, 360);
}

void Vehicle::NoteFooting() {
    strandedSeconds = hopSecondsLeft = 0;
    const Vec3 position = FromBullet(chassis.rigid.getCenterOfMassPosition());
    // Landing on all wheels ends a hop at once, but `hopsInVain` is only cleared after the body
    // has moved on by the spacing. Otherwise a car that drops back into the same trap would start
    // again with the weakest hop.
    if (distance(position, footing) < Tuning().footingSpacing) return;
    earlierFooting = std::exchange(footing, position);
    hopsInVain = 0;
}

void Vehicle::HopIfStranded(float seconds) {
    const VehicleTuning& tuning = Tuning();
    const bool braking = std::ranges::any_of(wheels, [](const WheelCollider* wheel) { return wheel->brakeTorque > 0; });
    strandedSeconds = braking || length(chassis.body.Velocity()) > tuning.strandedSpeed ? 0 : strandedSeconds + seconds;
    float rise = chassis.body.Velocity().y;
    if (strandedSeconds >= tuning.secondsBeforeHop) {
        // The count rises after use and the index stops at the last entry: with the default speeds
        // the hops rise at 7, 11, 15 and then 15 again.
        rise = tuning.hopUpSpeeds[std::min(hopsInVain++, tuning.hopUpSpeeds.size() - 1)];
        hopSecondsLeft = tuning.hopSeconds;
    }
    if (hopSecondsLeft <= 0) return;

    // Pushed all through the hop, as what holds it stops the first push dead.
    hopSecondsLeft -= seconds;
    const Vec3 back = Normalized(Flat(earlierFooting - FromBullet(chassis.rigid.getCenterOfMassPosition())));
    // After the step that starts a hop, `rise` is the body's current vertical speed, so gravity
    // still shapes the arc while the backward speed is set anew.
    chassis.body.SetVelocity(back * tuning.hopBackSpeed + worldUp * rise);
}

void Vehicle::KeepUpright(const Vec3& up, float seconds) {
    const Vec3 spin = FromBullet(chassis.rigid.getAngularVelocity());
    const VehicleTuning& tuning = Tuning();
    // The cross product is the axis that leads back upright, as long as the sine of the tilt. At
    // 30 degrees a spring of 40 gives 20 radians per second squared, before damping.
    const Vec3 righting = cross(up, worldUp) * tuning.uprightSpring - Flat(spin) * tuning.uprightDamper;
    chassis.rigid.setAngularVelocity(ToBullet(spin + righting * seconds));
}

}  // namespace ossmark
