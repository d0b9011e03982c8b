#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace ossmark {

class EnemyController;
class EnemyFactory;
class ParticleSystem;

/// The marker that warns of an enemy and then lets it out. It stays where it is until its pool reuses it.
class EnemySpawnPreparator final : public Component {
public:
    static void Describe(Type<EnemySpawnPreparator>& type);
    void Construct(EnemyFactory& factory) { enemyFactory = &factory; }

    void StartPreparation(float seconds, const AssetRef& enemy, int level);

    /// With no enemy when its pool gave none.
    Event<EnemySpawnPreparator&, EnemyController*> OnSpawnEnemy;

private:
    Routine Prepare(float seconds);

    Ref<SceneObject> prepareObject;
    Ref<ParticleSystem> onSpawnEffect;
    AssetRef enemyRef;
    int enemyLevel = 0;
    EnemyFactory* enemyFactory = nullptr;
};

}  // namespace ossmark
