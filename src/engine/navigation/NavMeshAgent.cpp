/*
 * Moves an object by means of a walker in the crowd. Being enabled puts the agent in Navigation's
 * list. BeforeUpdate joins the crowd, sets the gait and asks for a path, and AfterUpdate copies
 * the walker's place back to the object, so the crowd has to be updated between the two.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/content/Type.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"

namespace ossmark {
namespace {

/// A path whose end has been bent for this long is searched anew.
constexpr double planLifeSeconds = 0.6;

/// m/s. Below this it is only being jostled, and does not turn.
constexpr float turningSpeed = 1;

}  // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("radius", &NavMeshAgent::radius)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
}

void NavMeshAgent::SetDestination(const Vec3& point) {
    // Repeating the same point keeps the present route.
    if (destination != point) routed = false;
    destination = point;
}

void NavMeshAgent::ResetPath() {
    destination.reset();
    if (walker) crowd->Cancel(*walker);
}

Vec3 NavMeshAgent::Velocity() const {
    return walker ? crowd->Velocity(*walker) : Vec3(0);
}

void NavMeshAgent::SetVelocity(const Vec3& velocity) {
    if (walker) crowd->SetVelocity(*walker, velocity);
}

void NavMeshAgent::OnEnable() {
    GetWorld().Get<Navigation>().agents.push_back(this);
}

void NavMeshAgent::OnDisable() {
    std::erase(GetWorld().Get<Navigation>().agents, this);
    destination.reset();
    Leave();
}

void NavMeshAgent::Leave() {
    if (walker) crowd->Remove(*walker);
    walker.reset();
    // The next walker starts without a path, so a destination that is kept has to be routed again.
    routed = false;
}

void NavMeshAgent::BeforeUpdate(Crowd& joined) {
    const Pose& pose = GetObject().WorldPose();
    // More than a centimetre away from where AfterUpdate put it, the object was moved by something
    // else, and the walker rejoins at the new place.
    if (SqrLength(pose.position - placed) > 1e-4f) Leave();
    crowd = &joined;
    if (!walker) walker = crowd->Add(pose.position);
    if (!walker) return;

    const bool arrived = !destination || length(Flat(*destination - pose.position)) <= stoppingDistance;
    // Arriving only sets the speed to 0. The path stays, and walking resumes when the destination
    // moves off.
    crowd->SetGait(*walker, {radius * pose.scale.x, isStopped || arrived ? 0 : speed, acceleration});
    // A running search is left to finish. `routed` stays false meanwhile, so the latest
    // destination is taken up afterwards.
    if (destination && !routed && !crowd->IsPlanning(*walker)) Route();
}

void NavMeshAgent::Route() {
    routed = true;
    // After a search at 10 s, changes before 10.6 s only bend the path, unless that fails.
    if (GetTime().now < nextPlan && crowd->Adjust(*walker, *destination)) return;
    crowd->Plan(*walker, *destination);
    nextPlan = GetTime().now + planLifeSeconds;
}

void NavMeshAgent::AfterUpdate(float seconds) {
    if (!walker) return;
    SceneObject& object = GetObject();
    const Vec3 heading = Flat(crowd->Velocity(*walker));
    const bool turning = SqrLength(heading) > turningSpeed * turningSpeed;
    placed = crowd->Position(*walker);
    if (!turning && placed == object.Position()) return;
    const Quat facing = object.Rotation();
    // At 540 degrees a second, a step of 1/60 s turns it by at most 9 degrees.
    object.SetPositionAndRotation(
        placed, turning ? RotateTowards(facing, LookRotation(heading), angularSpeed * seconds) : facing);
}

}  // namespace ossmark
