#pragma once

#include "base/Event.h"

namespace ossmark {

/// The cheats that outlive a scene. They are not saved.
class CheatManager {
public:
    static inline Event<bool> OnGodModeChanged;
    static inline Event<int> OnEnemyLevelChanged;

    [[nodiscard]] bool GodMode() const { return godMode; }
    void SetGodMode(bool value) { OnGodModeChanged.Raise(godMode = value); }

    /// 0 leaves each enemy at its spawner's level.
    [[nodiscard]] int EnemyOverriddenLevel() const { return enemyOverriddenLevel; }
    void SetEnemyOverriddenLevel(int level) { OnEnemyLevelChanged.Raise(enemyOverriddenLevel = level); }

private:
    bool godMode = false;
    int enemyOverriddenLevel = 0;
};

}  // namespace ossmark
