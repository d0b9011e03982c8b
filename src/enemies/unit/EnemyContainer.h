#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace ossmark {

class Collider;
class Physics;

/// The parent of a mission's enemy pools, and the way to find the living enemies round a point.
class EnemyContainer final : public Component {
public:
    [[nodiscard]] bool IsEnemyInRange(const Vec3& position, float radius) const;
    [[nodiscard]] std::vector<Collider*> GetEnemiesInRange(const Vec3& position, float radius) const;

    /// None when no enemy touches the sphere.
    [[nodiscard]] SceneObject* GetClosest(const Vec3& position, float radius) const;
    static float Distance(const Vec3& position, const Collider& collider);

    /// Counts the enemies made in this mission, from 1.
    int64_t NextStateID() { return ++stateID; }

private:
    void OnCreate() override;

    Physics* physics = nullptr;
    LayerMask enemyMask;
    mutable std::vector<Collider*> nearby;
    int64_t stateID = 0;
};

}  // namespace ossmark
