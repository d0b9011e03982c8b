#pragma once

#include "engine/content/Asset.h"

namespace ossmark {

/// A component that the factory scales to the level of each freshly spawned enemy.
class IEnemyLevel {
public:
    virtual void SetupLevel(int enemyLevel) = 0;

protected:
    ~IEnemyLevel() = default;
};

/// A component that the factory tells which template its enemy came from.
class IAssetRefOwner {
public:
    [[nodiscard]] virtual const AssetRef& GetAssetRef() const = 0;
    virtual void SetAssetRef(const AssetRef& reference) = 0;

protected:
    ~IAssetRefOwner() = default;
};

}  // namespace ossmark
