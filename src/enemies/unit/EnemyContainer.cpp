/*
 * Answers range queries about enemies through physics, limited to the "Enemy" layer. Dead enemies
 * drop out because EnemyController moves them to another layer. The list queries share one buffer,
 * which each call refills.
 */
#include "enemies/unit/EnemyContainer.h"

#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace ossmark {

void EnemyContainer::OnCreate() {
    physics = &GetWorld().Get<Physics>();
    enemyMask = GetWorld().GetContent().LayerNamed("Enemy");
}

bool EnemyContainer::IsEnemyInRange(const Vec3& position, float radius) const {
    return physics->CheckSphere(position, radius, enemyMask);
}

std::vector<Collider*> EnemyContainer::GetEnemiesInRange(const Vec3& position, float radius) const {
    physics->OverlapSphere(position, radius, enemyMask, nearby);
    // Returns a copy, so a later query cannot change the caller's list.
    return nearby;
}

SceneObject* EnemyContainer::GetClosest(const Vec3& position, float radius) const {
    physics->OverlapSphere(position, radius, enemyMask, nearby);
    // Ranks by the object's position, not the collider's surface, so a large enemy touching the
    // sphere may lie beyond the radius.
    const auto closest =
        std::ranges::min_element(nearby, {}, [&](const Collider* collider) { return Distance(position, *collider); });
    return closest == nearby.end() ? nullptr : &(*closest)->GetObject();
}

float EnemyContainer::Distance(const Vec3& position, const Collider& collider) {
    return distance(position, collider.GetObject().Position());
}

}  // namespace ossmark
