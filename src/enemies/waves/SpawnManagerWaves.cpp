/*
 * Runs the waves as a chain: a timer ends, StartWave spawns the enemies, and Prepare waits out the
 * preparation, starts the next wave's timer and reports the start. On enabling, before any of
 * this, it asks the factory for pools sized from the whole list of waves. activeWave ties the
 * steps together, as both the timer's listener and the check for an early start look at the wave
 * after it.
 */
#include "enemies/waves/SpawnManagerWaves.h"

#include "enemies/spawning/SpawnConditions.h"
#include "enemies/spawning/SpawnPosition.h"
#include "engine/content/Type.h"

namespace ossmark {

void SpawnWaveData::Describe(Type<SpawnWaveData>& type) {
    type.Field("secondsDelay", &SpawnWaveData::secondsDelay)
        .Field("startWhenEnemiesDied", &SpawnWaveData::startWhenEnemiesDied)
        .Field("isMainWave", &SpawnWaveData::isMainWave)
        .Field("enemyPrepareTime", &SpawnWaveData::enemyPrepareTime)
        .Field("waveSpawnPoints", &SpawnWaveData::waveSpawnPoints)
        .Field("enemiesLevel", &SpawnWaveData::enemiesLevel)
        .Field("enemies", &SpawnWaveData::enemies);
}

void SpawnWaveData::Spawn() const {
    for (const SpawnEnemyData& entry : enemies) entry.Spawn(waveSpawnPoints, enemiesLevel, enemyPrepareTime);
}

int SpawnWaveData::GetSumOfSpawnEnemies() const {
    int sum = 0;
    for (const SpawnEnemyData& entry : enemies) sum += entry.spawnAmount;
    return sum;
}

std::map<AssetRef, int> SpawnWaveData::GetSpawnDictionaryAmount() const {
    std::map<AssetRef, int> amounts;
    // Entries with the same template add up, so a wave has one amount for each.
    for (const SpawnEnemyData& entry : enemies) amounts[entry.enemyRef] += entry.spawnAmount;
    return amounts;
}

void SpawnManagerWaves::Describe(Type<SpawnManagerWaves>& type) {
    type.Field("waves", &SpawnManagerWaves::waves)
        .Field("waveSurvivalRate", &SpawnManagerWaves::waveSurvivalRate)
        .Field("aliveMonsterChecker", &SpawnManagerWaves::aliveMonsterChecker);
}

void SpawnManagerWaves::OnEnable() {
    for (const auto& [enemy, counts] : GetEnemyCountData()) {
        enemyFactory->AddToWaitingPool(enemy, counts.preloadCount, counts.capacity);
    }
    // Sized by the largest single wave, not by the sum of them all.
    int largestWave = 0;
    for (const SpawnWaveData& wave : waves) largestWave = std::max(largestWave, wave.GetSumOfSpawnEnemies());
    enemyFactory->AddToWaitingPreparatorPool(largestWave);
}

std::map<AssetRef, PoolCountData> SpawnManagerWaves::GetEnemyCountData() const {
    std::map<AssetRef, PoolCountData> pools;
    std::map<AssetRef, int> alive;
    for (const SpawnWaveData& wave : waves) {
        for (const auto& [enemy, amount] : wave.GetSpawnDictionaryAmount()) {
            // The survivors so far are rounded up before the new amount is added. With a rate of
            // 0.67, waves of 10 and then 6 give 10, then 7 + 6 = 13. Preload becomes 13 and
            // capacity 16. A wave without the template leaves its estimate as it was.
            alive[enemy] = static_cast<int>(std::ceil(waveSurvivalRate * static_cast<float>(alive[enemy]))) + amount;
            pools[enemy].preloadCount = std::max(pools[enemy].preloadCount, amount);
            pools[enemy].capacity += amount;
        }
    }
    for (auto& [enemy, pool] : pools) pool.preloadCount = std::max(pool.preloadCount, alive[enemy]);
    return pools;
}

void SpawnManagerWaves::OnFirstFrame() {
    Listen(cooldown.OnCoolDownChanged, [this](bool running) {
        // Past the last wave StartWave returns at once, which ends the chain.
        if (!running) StartWave(activeWave + 1);
    });
    StartTimerForWave(0);
}

void SpawnManagerWaves::OnFrame(float) {
    const bool mayComeEarly = HasWave(activeWave + 1) && waves[activeWave + 1].startWhenEnemiesDied;
    // Cuts the wait short through the timer instead of calling StartWave. Without a checker,
    // startWhenEnemiesDied has no effect.
    if (mayComeEarly && aliveMonsterChecker && aliveMonsterChecker->IsConditionReached()) cooldown.StopTimer();
}

float SpawnManagerWaves::GetTimeToWave(int wave) const {
    if (wave <= activeWave) return 0;
    float seconds = cooldown.TimeLeft();
    for (int next = activeWave + 1; next <= wave && HasWave(next); ++next) seconds += waves[next].secondsDelay;
    return seconds;
}

void SpawnManagerWaves::StartTimerForWave(int wave) {
    // The preparation is taken off because Prepare waits for it afterwards: a delay of 20 with 3
    // seconds of preparation runs the timer for 17, and OnWaveStarted comes at 20.
    if (HasWave(wave)) cooldown.StartCoolDown(*this, waves[wave].secondsDelay - waves[wave].enemyPrepareTime);
}

void SpawnManagerWaves::StartWave(int wave) {
    if (!HasWave(wave)) return;
    // Set before the preparation, so ActiveWave names this wave while OnWaveStarted is still to
    // come.
    activeWave = wave;
    waves[wave].Spawn();
    StartRoutine(Prepare(wave));
}

Routine SpawnManagerWaves::Prepare(int wave) {
    // The reference is held across the wait, so waves must not be resized while a preparation
    // runs.
    const SpawnWaveData& data = waves[wave];
    if (data.enemyPrepareTime > 0) {
        OnWavePrepared.Raise(wave, data.enemyPrepareTime, data.isMainWave);
        co_await Seconds{data.enemyPrepareTime};
    }
    // The next timer is started before the event is raised, so listeners find it already counting.
    StartTimerForWave(wave + 1);
    OnWaveStarted.Raise(wave, data.isMainWave);
}

}  // namespace ossmark
