#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ossmark {

class BoosterSpawnPoint;
class Node;
class Reader;
class SpawnManagerWaves;
class Text;

/// Counts down to the next booster of the spawn point beside it, on the Text below it if there is one.
class BoosterSpawnCondition : public Component {
public:
    void RestartCooldown() { spawnCooldown = CalculateSpawnCooldown(); }
    void Off();

protected:
    void OnCreate() override;
    virtual float CalculateSpawnCooldown() = 0;

    Ref<BoosterSpawnPoint> point;

private:
    void OnFrame(float seconds) final;

    Ref<Text> gui;
    float spawnCooldown = 0;
};

class ConditionTime final : public BoosterSpawnCondition {
public:
    static void Describe(Type<ConditionTime>& type);

private:
    void OnCreate() override;
    float CalculateSpawnCooldown() override { return Cooldown; }

    /// In seconds. Below 0 there is one booster from the start, and at 0 none.
    float Cooldown = 0;
};

/// Spawns with the listed waves.
class ConditionWave final : public BoosterSpawnCondition {
public:
    static void Describe(Type<ConditionWave>& type);
    void Construct(SpawnManagerWaves& waves) { manager = &waves; }

private:
    /// Distinct, and sorted as they are read.
    struct WaveIndexes : std::vector<int> {
        void Read(const Node& node, Reader& reader);
    };

    float CalculateSpawnCooldown() override;

    WaveIndexes waveIndexes;
    const SpawnManagerWaves* manager = nullptr;
};

/// Marks a point that the PerkManager fills.
class ConditionPerk final : public BoosterSpawnCondition {
private:
    void OnCreate() override { Off(); }
    float CalculateSpawnCooldown() override { return 1; }
};

}  // namespace ossmark
