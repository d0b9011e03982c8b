#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class BoosterBase;
class Database;

/// Holds one booster until it is collected. The BoosterSpawnCondition beside it says when the next comes.
class BoosterSpawnPoint final : public Component {
public:
    static void Describe(Type<BoosterSpawnPoint>& type);
    void Construct(Database& database) { db = &database; }

    void Spawn() { Spawn(*boosterTemplate); }
    BoosterBase& Spawn(const BoosterBase& booster);
    void Despawn();

    [[nodiscard]] BoosterBase* BoosterInstance() const { return boosterInstance.Get(); }
    [[nodiscard]] bool IsBoosterSpawned() const { return static_cast<bool>(boosterInstance); }

private:
    void OnDisable() override { Despawn(); }
    void OnCollected();

    Ref<BoosterBase> boosterTemplate;
    Ref<BoosterBase> boosterInstance;
    Subscription collected;
    const Database* db = nullptr;
};

}  // namespace ossmark
