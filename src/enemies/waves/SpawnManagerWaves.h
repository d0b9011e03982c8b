#pragma once

#include "enemies/CoolDown.h"
#include "enemies/spawning/EnemyFactory.h"
#include "enemies/waves/SpawnEnemyData.h"

namespace ossmark {

class SpawnConditionEnemiesAlive;

struct SpawnWaveData {
    static void Describe(Type<SpawnWaveData>& type);

    void Spawn() const;
    [[nodiscard]] int GetSumOfSpawnEnemies() const;
    [[nodiscard]] std::map<AssetRef, int> GetSpawnDictionaryAmount() const;

    /// From the previous wave's start to this one's, the preparation included.
    float secondsDelay = 0;

    /// Comes early once few enough enemies are alive.
    bool startWhenEnemiesDied = false;

    /// Only main waves are announced.
    bool isMainWave = true;

    /// Seconds for which the markers show.
    float enemyPrepareTime = 0;
    SpawnPositions waveSpawnPoints;
    int enemiesLevel = 1;
    std::vector<SpawnEnemyData> enemies;
};

/// Spawns a mission's waves one after another.
class SpawnManagerWaves final : public Component {
public:
    /// The wave's index, its preparation seconds where there are any, and whether it is a main wave.
    static inline Event<int, float, bool> OnWavePrepared;
    static inline Event<int, bool> OnWaveStarted;

    static void Describe(Type<SpawnManagerWaves>& type);
    void Construct(EnemyFactory& factory) { enemyFactory = &factory; }

    [[nodiscard]] EnemyFactory& GetEnemyFactory() const { return *enemyFactory; }

    /// -1 before the first.
    [[nodiscard]] int ActiveWave() const { return activeWave; }
    [[nodiscard]] float GetTimeToWave(int wave) const;

    /// How large each template's pool has to be.
    [[nodiscard]] std::map<AssetRef, PoolCountData> GetEnemyCountData() const;

    void StartTimerForWave(int wave);
    void StartWave(int wave);

    std::vector<SpawnWaveData> waves;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;
    Routine Prepare(int wave);
    [[nodiscard]] bool HasWave(int wave) const { return wave >= 0 && wave < std::ssize(waves); }

    /// The share of a wave that is taken to be still alive when the next comes.
    float waveSurvivalRate = 0.67f;
    Ref<SpawnConditionEnemiesAlive> aliveMonsterChecker;
    CoolDown cooldown;
    int activeWave = -1;
    EnemyFactory* enemyFactory = nullptr;
};

}  // namespace ossmark
