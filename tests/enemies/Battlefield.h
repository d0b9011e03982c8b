/*
 * Sets up a field object with containers for enemies and projectiles and a surface to walk on, and
 * binds the containers and both factories before a test spawns anything. Damage dealt anywhere
 * raises one shared event, from which the hits on the car are kept in a list that tests wait on,
 * read and clear.
 */
#pragma once

#include "enemies/attacks/ProjectileEnemyFactory.h"
#include "enemies/spawning/EnemyFactory.h"
#include "enemies/unit/EnemyContainer.h"
#include "enemies/unit/EnemyController.h"
#include "engine/behaviour/StateMachine.h"
#include "vehicle/ProvingGround.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/damage/Health.h"
#include "vehicle/projectiles/ProjectileFactory.h"

namespace ossmark {

/// The proving ground with what enemies need, and a record of the hits that the car takes and survives.
class Battlefield : public ProvingGround {
protected:
    struct Hit {
        float damage;
        DamageType type;
    };

    Battlefield() {
        field = &game.InstantiateText(
            "components: {EnemyContainer: {}, ProjectileContainer: {}, NavMeshSurface: {size: [90, 12, 90], cellSize: "
            "0.6}}");
        Container& container = world.SceneContainer();
        container.BindInstance(field->Require<EnemyContainer>());
        container.BindInstance(field->Require<ProjectileContainer>());
        container.Bind<EnemyFactory>();
        container.Bind<ProjectileEnemyFactory>();
        // A million hit points let the car outlast a long fight, so that hits go on being
        // recorded.
        car->Require<Health>().SetMaxHP(1e6f);
    }

    /// From a pool of one, so that a second call gives the same object its next life.
    SceneObject& Spawn(std::string_view id, const Vec3& position, int level = 1) {
        const AssetRef source{fmt::format("Enemies/{}.prefab", id)};
        auto& factory = game.Resolve<EnemyFactory>();
        if (!factory.GetPool(source)) factory.Create(source, 1, 1);
        // Half a turn about the vertical makes the enemy face against world forward.
        return factory.Spawn(source, level, position, Euler(0, 180, 0))->GetObject();
    }

    static std::string_view StateOf(const SceneObject& enemy) { return enemy.Require<StateMachine>().StateName(); }

    // Takes health and shield together plus `overkill`, so that 0 uses up exactly what is left.
    static void Kill(SceneObject& enemy, float overkill) {
        auto& receiver = enemy.Require<DamageReceiver>();
        receiver.Damage(receiver.GetHpShieldAmount() + overkill, DamageType::BULLET);
    }

    // Counts the whole record, so clear `hits` first to wait for new ones. Gives false when the
    // time runs out.
    [[nodiscard]] bool AwaitHits(size_t count, float seconds = 10) {
        return game.RunUntil([&] { return hits.size() >= count; }, seconds);
    }

    SceneObject* field = nullptr;
    std::vector<Hit> hits;
    // Declared after `hits`, and so destroyed before the list that its callback fills.
    Subscription recording =
        DamageReceiver::OnDamage.Subscribe([this](DamageReceiver& receiver, float damage, DamageType type) {
            if (&receiver.GetObject() == car) hits.push_back({damage, type});
        });
};

}  // namespace ossmark
