/*
 * Declares the component that holds the state of perk drops in a mission: kill progress, the perks
 * and points to draw from, a history of drops, and a count of collected perks by id. The waiting
 * pair sits in a fixed array of slots, each tying a spawn point to its pointer on the HUD and a
 * subscription. Other code reads the perks and counts through const references and can listen for
 * the spawn event.
 */
#pragma once

#include <array>
#include <map>
#include <vector>

#include "vehicle/boosters/BoosterBase.h"

namespace ossmark {

class BoosterSpawnPoint;
class CarProvider;
class ScreenHUD;
class UIControlPointPointer;
class UIService;

/// Drops a pair of perks for every so many kills, at the perk points below it. Collecting one removes both.
class PerkManager final : public Component {
public:
    using BoosterIds = std::vector<BOOSTERS_BOOSTERS::ID>;

    static constexpr int PERKS_MAX_COUNT = 2;

    static void Describe(Type<PerkManager>& type);
    void Construct(CarProvider& carProvider, UIService& uiService);

    /// How often each perk was collected in this mission.
    [[nodiscard]] const std::vector<const BoosterBase*>& Perks() const { return perksInstances; }
    // Ordered by id, not by when a perk was collected. The map is const here, so look ids up with
    // find; operator[] would not compile.
    [[nodiscard]] const std::map<BOOSTERS_BOOSTERS::ID, int>& CollectedPerks() const { return collectedPerks; }

    int MonstersToSpawn = 10;
    BoundEvent<> OnPerkSpawned;

private:
    /// One of the waiting pair.
    struct Slot {
        Ref<BoosterSpawnPoint> point;
        Ref<UIControlPointPointer> pointer;
        Subscription collected;
    };

    void OnCreate() override;
    void OnFirstFrame() override;

    void CountKill();
    void SpawnPerks();
    [[nodiscard]] std::vector<BoosterSpawnPoint*> CandidatePoints() const;
    // Gives a pointer where SpawnPerk takes a reference, so rule out null before passing the
    // result on.
    [[nodiscard]] const BoosterBase* PickPerk(const BoosterIds& drop) const;
    [[nodiscard]] bool IsEligible(const BoosterBase& perk, const BoosterIds& drop) const;
    [[nodiscard]] bool IsSpawnedTooOften(BOOSTERS_BOOSTERS::ID id) const;
    void SpawnPerk(Slot& slot, BoosterSpawnPoint& point, const BoosterBase& perk);
    void Collect(const BoosterBase& perk);

    void UpdateCounter() const;
    void ShowMessage(const Asset<Sprite>& icon, const LocalizedString& text, bool valuable);
    Routine HideMessageLater();

    LocalizedString perksSpawnedText;
    Asset<Sprite> perksSpawnedIcon;
    std::vector<AssetRef> perksRefs;
    int maxSpawnsRow = 2;

    // Not owned: the perks must outlive this list and whoever reads it through Perks().
    std::vector<const BoosterBase*> perksInstances;
    std::vector<Ref<BoosterSpawnPoint>> points;
    std::map<BOOSTERS_BOOSTERS::ID, int> collectedPerks;
    std::vector<BoosterIds> spawnHistory;
    // Both slots exist from construction with empty members, so a slot being there does not mean
    // that a perk waits in it.
    std::array<Slot, PERKS_MAX_COUNT> spawnedPerks;
    int currentProgress = 0;
    int accumulatedPerksCount = 0;
    bool perksSpawned = false;
    RoutineId messageRoutine = 0;
    Ref<ScreenHUD> hud;

    CarProvider* carProvider = nullptr;
    UIService* uiService = nullptr;
};

}  // namespace ossmark
