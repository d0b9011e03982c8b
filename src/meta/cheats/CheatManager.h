#pragma once

#include "base/Event.h"

namespace ossmark {

/// The cheats that outlive a scene. They are not saved.
class CheatManager {
public:
    static inline Event<> OnGodModeChanged;
    static inline Event<int> OnEnemiesOverriddenLevelChanged;

    [[nodiscard]] bool GodMode() const { return isGodMode; }
    void SetGodMode(bool value) {
        isGodMode = value;
        OnGodModeChanged.Raise();
    }

    /// 0 leaves each enemy at its spawner's level.
    [[nodiscard]] int EnemyOverriddenLevel() const { return enemiesOverriddenLevel; }
    void SetEnemyOverriddenLevel(int level) {
        enemiesOverriddenLevel = level;
        OnEnemiesOverriddenLevelChanged.Raise(level);
    }

private:
    bool isGodMode = false;
    int enemiesOverriddenLevel = 0;
};

}  // namespace ossmark
