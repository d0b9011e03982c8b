#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

namespace ossmark {

class CarProvider;
class NavMeshAgent;
class Rigidbody;

/// Carries out a behaviour graph's move actions on the navigation agent beside it.
class EnemyMove final : public Component {
public:
    static void Describe(Type<EnemyMove>& type);
    void Construct(CarProvider& provider) { carProvider = &provider; }

    void MoveToTarget();
    void MoveFromTarget();
    void ReturnToStartPosition();
    void Stand();

    /// At death: the agent leaves the crowd.
    void Disable();

    /// A bullet's impulse, in world axes.
    void Hit(const Vec3& force, const Vec3& point);

    /// Where the car will be by the time this enemy could be where it is now.
    [[nodiscard]] Vec3 GetPredictedTargetPos() const;
    void UpdateCurrentCar(SceneObject& car);
    void SetIsMoving(bool moving);

    BoundEvent<bool> OnMovingChanged;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { SetIsMoving(false); }

    [[nodiscard]] bool HasActiveAgent() const;
    void MoveTo(const Vec3& destination);
    Routine Recoil(Ref<Rigidbody> body);

    bool isPredictTargetPos = false;
    std::vector<Ref<Rigidbody>> BodiesForForce;

    CarProvider* carProvider = nullptr;
    Ref<NavMeshAgent> agent;
    Ref<SceneObject> targetCar;
    Ref<Rigidbody> targetCarRigidBody;
    bool isMoving = false;
};

}  // namespace ossmark
