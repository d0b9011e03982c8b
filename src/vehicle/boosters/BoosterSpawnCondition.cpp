/*
 * Decides when a spawn point gets its next booster. The base counts a cooldown down frame by frame
 * and calls Spawn once as it runs out; the derived classes supply the length. The timer then rests
 * until the spawn point calls RestartCooldown after a pickup.
 */
#include "vehicle/boosters/BoosterSpawnCondition.h"

#include <algorithm>

#include "enemies/waves/SpawnManagerWaves.h"
#include "engine/content/Type.h"
#include "engine/ui/Text.h"
#include "vehicle/boosters/BoosterSpawnPoint.h"

namespace ossmark {

// The text is optional, and ConditionPerk calls this without the base's OnCreate, so gui may be
// empty.
void BoosterSpawnCondition::Off() {
    if (gui) gui->GetObject().SetActive(false);
    SetEnabled(false);
}

void BoosterSpawnCondition::OnCreate() {
    point = &GetObject().Require<BoosterSpawnPoint>();
    gui = GetObject().GetComponentInChildren<Text>(true);
    // Must come last: a ConditionWave with no wave left calls Off from here, and that needs gui to
    // be set.
    RestartCooldown();
}

void BoosterSpawnCondition::OnFrame(float seconds) {
    // Keeps a finished timer from spawning again. With 0.5 left and a frame of 0.6, the cooldown
    // becomes -0.1 and Spawn runs; the next frame stops here.
    if (spawnCooldown <= 0) return;
    spawnCooldown -= seconds;
    if (spawnCooldown <= 0) point->Spawn();
    if (!gui) return;
    gui->GetObject().SetActive(spawnCooldown > 0);
    // Rounds to the nearest second, so 2.4 shows as 2 and 2.5 as 3.
    gui->SetText(fmt::format(" {}", std::lround(spawnCooldown)));
}

void ConditionTime::Describe(Type<ConditionTime>& type) {
    type.Field("Cooldown", &ConditionTime::Cooldown);
}

void ConditionTime::OnCreate() {
    BoosterSpawnCondition::OnCreate();
    // At 0 the timer never starts, because OnFrame returns at once.
    if (Cooldown >= 0) return;
    point->Spawn();
    Off();
}

void ConditionWave::Describe(Type<ConditionWave>& type) {
    type.Field("waveIndexes", &ConditionWave::waveIndexes);
}

void ConditionWave::WaveIndexes::Read(const Node& node, Reader& reader) {
    Codec<std::vector<int>>::Read(node, *this, reader);
    // CalculateSpawnCooldown searches with upper_bound, which needs this order. It also brings
    // equal numbers together: 3, 1, 3 becomes 1, 3, 3, and the check below fails the node.
    std::ranges::sort(*this);
    if (std::ranges::adjacent_find(*this) != end()) node.Fail("Duplicate found!");
}

float ConditionWave::CalculateSpawnCooldown() {
    // Finds the first listed wave after the active one. For 2 and 5, active wave 2 gives 5; active
    // wave 5 gives none, so the condition turns itself off. An empty list does so at creation.
    const auto next = std::ranges::upper_bound(waveIndexes, manager->ActiveWave());
    if (next != waveIndexes.end()) return manager->GetTimeToWave(*next);
    Off();
    return 0;
}

}  // namespace ossmark
