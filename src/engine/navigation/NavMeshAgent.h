#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace ossmark {

class Crowd;
class Navigation;

/// Walks its object over the navigation mesh, apart from other agents. Enabling it, or moving its object, puts it on
/// the nearest ground; disabling it drops its destination.
class NavMeshAgent final : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    /// Cheap enough to follow something that moves.
    void SetDestination(const Vec3& point);
    void ResetPath();

    [[nodiscard]] Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);

    /// Brakes, and keeps its destination.
    bool isStopped = false;

    /// m/s, m/s² and degrees a second.
    float speed = 3.5f;
    float acceleration = 20;
    float angularSpeed = 540;

    /// Scaled with the object.
    float radius = 0.5f;

    /// It goes no nearer to its destination than this.
    float stoppingDistance = 0;

private:
    friend Navigation;

    void OnEnable() override;
    void OnDisable() override;

    void BeforeUpdate(Crowd& joined);
    void AfterUpdate(float seconds);
    void Route();
    void Leave();

    Crowd* crowd = nullptr;
    std::optional<int> walker;
    std::optional<Vec3> destination;
    bool routed = false;
    double nextPlan = 0;

    /// Where it last put its object.
    Vec3 placed{0};
};

}  // namespace ossmark
