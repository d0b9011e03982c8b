/*
 * Runs groups of enemies on timers of their own. On the first frame each group hooks itself to its
 * timer and starts it; each end of the timer spawns the group and may start the timer again.
 */
#include "enemies/waves/SpawnManagerTime.h"

#include "enemies/spawning/SpawnPosition.h"
#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"

namespace ossmark {

void SpawnTimeData::Describe(Type<SpawnTimeData>& type) {
    type.Field("timer", &SpawnTimeData::timer)
        .Field("isInfinityLoop", &SpawnTimeData::isInfinityLoop)
        .Field("loopCount", &SpawnTimeData::loopCount)
        .Field("enemyPrepareTime", &SpawnTimeData::enemyPrepareTime)
        .Field("goupSpawnPoints", &SpawnTimeData::goupSpawnPoints)
        .Field("enemiesLevel", &SpawnTimeData::enemiesLevel)
        .Field("enemies", &SpawnTimeData::enemies);
}

void SpawnTimeData::OnGameStart(Component& host) {
    // The delay is all that spaces out the spawns of an endless group.
    if (isInfinityLoop && timer.delay <= 0)
        throw ContentError(host.GetObject().FullName() + ": an endless timed group needs a delay above 0");
    parent = &host;
    // The listener keeps the group's address, so spawnDatas must not be resized from here on.
    host.Listen(timer.OnCoolDownChanged, [this](bool running) { OnTimerChanged(running); });
    timer.StartCoolDown(host);
}

void SpawnTimeData::OnTimerChanged(bool running) {
    if (running) return;
    Spawn();
    // Spawn has already counted this round: with a loopCount of 3 the third spawn makes 3 < 3
    // false and the timer rests. A count of 0 still spawns once.
    if (isInfinityLoop || spawnedLoopsCount < loopCount) timer.StartCoolDown(*parent);
}

void SpawnTimeData::Spawn() {
    for (const SpawnEnemyData& entry : enemies) entry.Spawn(goupSpawnPoints, enemiesLevel, enemyPrepareTime);
    ++spawnedLoopsCount;
}

void SpawnManagerTime::Describe(Type<SpawnManagerTime>& type) {
    type.Field("spawnDatas", &SpawnManagerTime::spawnDatas);
}

void SpawnManagerTime::OnFirstFrame() {
    for (SpawnTimeData& group : spawnDatas) group.OnGameStart(*this);
}

}  // namespace ossmark
