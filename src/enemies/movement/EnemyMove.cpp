/*
 * Steers the navigation agent towards the car, away from it or back to the start, and reports when
 * movement starts or stops. The move actions end in MoveTo, which like Stand does nothing unless
 * the agent is active. The car comes from CarProvider, once on enabling and then through its
 * change event. Hits act on separate rigid bodies, whose motion Recoil hands over to the enemy.
 */
#include "enemies/movement/EnemyMove.h"

#include "enemies/unit/EnemyController.h"
#include "engine/content/Type.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void EnemyMove::Describe(Type<EnemyMove>& type) {
    type.Field("isPredictTargetPos", &EnemyMove::isPredictTargetPos)
        .Field("BodiesForForce", &EnemyMove::BodiesForForce)
        .Field("OnMovingChanged", &EnemyMove::OnMovingChanged)
        .Operation("MoveToTarget", &EnemyMove::MoveToTarget)
        .Operation("MoveFromTarget", &EnemyMove::MoveFromTarget)
        .Operation("ReturnToStartPosition", &EnemyMove::ReturnToStartPosition)
        .Operation("Stand", &EnemyMove::Stand);
}

void EnemyMove::OnCreate() {
    agent = GetObject().GetComponent<NavMeshAgent>();
}

void EnemyMove::OnEnable() {
    ListenWhileEnabled(CarProvider::OnChanged, &EnemyMove::UpdateCurrentCar);
    // The event tells only of later changes, so a car that is there already has to be fetched.
    if (SceneObject* car = carProvider ? carProvider->GetCurrentCar() : nullptr) UpdateCurrentCar(*car);
    if (agent) agent->SetEnabled(true);
}

void EnemyMove::UpdateCurrentCar(SceneObject& car) {
    targetCar = &car;
    targetCarRigidBody = car.GetComponent<Rigidbody>();
}

void EnemyMove::MoveToTarget() {
    if (targetCar) MoveTo(isPredictTargetPos ? GetPredictedTargetPos() : targetCar->Position());
}

Vec3 EnemyMove::GetPredictedTargetPos() const {
    const Vec3 car = targetCar->Position();
    // Without a body there is no velocity to use, and an agent speed of zero would divide by zero
    // below.
    if (!targetCarRigidBody || !agent || agent->speed <= 0) return car;
    // The lead is the time the agent needs to reach the car's present position. At 30 m and an
    // agent speed of 10 that is 3 s, so a car doing 5 m/s is met 15 m further on.
    return car + targetCarRigidBody->Velocity() * (distance(GetObject().Position(), car) / agent->speed);
}

void EnemyMove::MoveFromTarget() {
    // Mirrors the car through the enemy: with the enemy at x = 10 and the car at x = 4, the
    // destination is x = 16.
    if (targetCar) MoveTo(2.0f * GetObject().Position() - targetCar->Position());
}

void EnemyMove::ReturnToStartPosition() {
    MoveTo(GetObject().Require<EnemyController>().StartPosition());
}

void EnemyMove::MoveTo(const Vec3& destination) {
    if (!HasActiveAgent()) return;
    agent->isStopped = false;
    agent->SetDestination(destination);
    SetIsMoving(true);
}

void EnemyMove::Stand() {
    if (!HasActiveAgent()) return;
    agent->isStopped = true;
    agent->ResetPath();
    agent->SetVelocity(Vec3(0));
    SetIsMoving(false);
}

void EnemyMove::Disable() {
    // OnEnable switches the agent on again.
    if (agent) agent->SetEnabled(false);
}

bool EnemyMove::HasActiveAgent() const {
    return agent && agent->IsActiveAndEnabled();
}

void EnemyMove::SetIsMoving(bool moving) {
    // Raises the event on a real change only, so repeated move orders do not restart what listens,
    // such as the countdown in SlowDownTimer.
    if (std::exchange(isMoving, moving) != moving) OnMovingChanged.Raise(moving);
}

void EnemyMove::Hit(const Vec3& force, const Vec3&) {
    for (const Ref<Rigidbody>& body : BodiesForForce) {
        if (!body->GetObject().IsActive()) continue;
        if (body->IsKinematic()) StartRoutine(Recoil(body));
        body->AddForce(force, ForceMode::Impulse);
    }
}

/// Frees a kinematic body for one step, and moves the enemy as far as the body got.
Routine EnemyMove::Recoil(Ref<Rigidbody> body) {
    body->SetKinematic(false);
    co_await PhysicsStep{};
    body->SetKinematic(true);
    GetObject().SetPosition(body->GetObject().Position());
    // Must come last: done before the enemy is moved, it would wipe out the distance the body has
    // travelled.
    body->GetObject().SetLocalPosition(Vec3(0));
}

}  // namespace ossmark
