#pragma once

#include "enemies/unit/EnemyInterfaces.h"
#include "engine/scene/ObjectPool.h"

namespace ossmark {

class EnemyFactory;

/// Returns a dead enemy to its pool.
class Destroyable final : public Component, public IAssetRefOwner, public IPoolable {
public:
    static void Describe(Type<Destroyable>& type);
    void Construct(EnemyFactory& factory) { enemyFactory = &factory; }

    [[nodiscard]] const AssetRef& GetAssetRef() const override { return assetRef; }
    void SetAssetRef(const AssetRef& reference) override { assetRef = reference; }

    void StartDestroyTimer();

    /// Does nothing for an enemy that is back already.
    void Despawn();

    void OnSpawn() override {}
    void OnDespawn() override { dying = false; }

    Event<SceneObject&, const AssetRef&> OnReadyForDespawn;

private:
    void OnEnable() override;
    Routine DespawnAfter(float seconds);

    /// Seconds from the death to the return.
    float destroyTime = 0;

    bool dying = false;
    AssetRef assetRef;
    EnemyFactory* enemyFactory = nullptr;
};

}  // namespace ossmark
