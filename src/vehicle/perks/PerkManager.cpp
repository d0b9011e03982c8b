/*
 * Kills fill a counter, and each time it reaches MonstersToSpawn a drop of perks is placed at
 * spawn points. Only one drop lies out at a time: full counts reached meanwhile are saved up, and
 * collecting one perk removes the rest and releases a saved drop. What is picked depends on stock,
 * recent drops and the perks' own conditions. The HUD is optional, and spawning works without it.
 */
#include "vehicle/perks/PerkManager.h"

#include <algorithm>

#include "base/Log.h"
#include "enemies/unit/EnemyController.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "interface/hud/ScreenHUD.h"
#include "interface/hud/UIControlPointPointer.h"
#include "interface/hud/UIPerksMeter.h"
#include "objectives/CheckPoint.h"
#include "vehicle/boosters/BoosterSpawnCondition.h"
#include "vehicle/boosters/BoosterSpawnPoint.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

void PerkManager::Describe(Type<PerkManager>& type) {
    type.Field("OnPerkSpawned", &PerkManager::OnPerkSpawned)
        .Field("perksSpawnedText", &PerkManager::perksSpawnedText)
        .Field("perksSpawnedIcon", &PerkManager::perksSpawnedIcon)
        .Field("perksRefs", &PerkManager::perksRefs)
        .Field("maxSpawnsRow", &PerkManager::maxSpawnsRow)
        .Field("MonstersToSpawn", &PerkManager::MonstersToSpawn);
}

void PerkManager::Construct(CarProvider& cars, UIService& interface) {
    carProvider = &cars;
    uiService = &interface;
}

void PerkManager::OnCreate() {
    for (BoosterSpawnPoint* point : GetObject().GetComponentsInChildren<BoosterSpawnPoint>()) {
        // Only points that also carry a ConditionPerk are used here.
        if (point->GetObject().GetComponent<ConditionPerk>()) points.emplace_back(point);
    }
    for (const AssetRef& address : perksRefs) {
        const auto& perk = GetWorld().GetContent().LoadTemplate(address).Require<BoosterBase>();
        perksInstances.push_back(&perk);
        // Each type needs an entry from the start, because IsEligible reads it with at(), which
        // throws on a missing key.
        collectedPerks[perk.Type()] = 0;
    }
}

void PerkManager::OnFirstFrame() {
    Listen(EnemyController::OnEnemyDied, [this](const EnemyController&) { CountKill(); });
    hud = ScreenHUD::Find(*uiService);
    if (!hud) return;
    hud->perkMessageContainer->SetActive(false);
    for (Slot& slot : spawnedPerks) {
        slot.pointer = &hud->InstantiatePointer();
        slot.pointer->GetObject().SetActive(false);
    }
    hud->perkProgressBar->SetValue(0);
    UpdateCounter();
}

void PerkManager::CountKill() {
    // With MonstersToSpawn at 10, the tenth kill sets the count back to 0 and either spawns a drop
    // or saves one up.
    if (++currentProgress >= MonstersToSpawn) {
        currentProgress = 0;
        if (perksSpawned) {
            ++accumulatedPerksCount;
            UpdateCounter();
        } else {
            SpawnPerks();
        }
    }
    if (hud) hud->perkProgressBar->SetValue(static_cast<float>(currentProgress) / static_cast<float>(MonstersToSpawn));
}

void PerkManager::SpawnPerks() {
    // CandidatePoints leaves one point out, so there must be more points than PERKS_MAX_COUNT:
    // were that 3, then 4 points would leave 3 candidates.
    if (std::ssize(points) <= PERKS_MAX_COUNT)
        return LogError("Not enought boosters spawn points! Could not spawn perk!");

    std::vector<BoosterSpawnPoint*> candidates = CandidatePoints();
    BoosterIds drop;
    for (Slot& slot : spawnedPerks) {
        const auto point = candidates.begin() + GetRandom().Range(0, static_cast<int>(candidates.size()));
        if (const BoosterBase* perk = PickPerk(drop)) {
            SpawnPerk(slot, **point, *perk);
            drop.push_back(perk->Type());
        }
        // Removed even if no perk was found for the slot, so no two slots share a point.
        candidates.erase(point);
    }

    // An empty drop is remembered too, so that the perks held back by earlier ones come free again.
    spawnHistory.push_back(drop);
    // After an empty drop this stays false, so the next full count tries to spawn again instead of
    // being saved up.
    perksSpawned = !drop.empty();
    if (!perksSpawned) return;
    ShowMessage(perksSpawnedIcon, perksSpawnedText, false);
    OnPerkSpawned.Raise();
}

std::vector<BoosterSpawnPoint*> PerkManager::CandidatePoints() const {
    std::vector<BoosterSpawnPoint*> candidates;
    for (const Ref<BoosterSpawnPoint>& point : points) candidates.push_back(point.Get());
    const Vec3 car = carProvider->GetCurrentCar()->Position();
    // Leaves out the point nearest to the car. The list must not be empty, as erase() needs a
    // valid element; the check in SpawnPerks sees to that.
    candidates.erase(std::ranges::min_element(candidates, {}, [&](const BoosterSpawnPoint* point) {
        return SqrLength(point->GetObject().Position() - car);
    }));
    return candidates;
}

const BoosterBase* PerkManager::PickPerk(const BoosterIds& drop) const {
    std::vector<const BoosterBase*> choices;
    std::vector<const BoosterBase*> others;
    for (const BoosterBase* perk : perksInstances) {
        if (!IsEligible(*perk, drop)) continue;
        (perk->MeetSoftConditions(*carProvider->GetCurrentCar()) ? choices : others).push_back(perk);
    }
    // Soft conditions are only a preference. With one preferred perk or none, the others join in
    // so that there is still a choice: 1 preferred and 3 others make 4.
    if (choices.size() <= 1) choices.insert(choices.end(), others.begin(), others.end());
    return choices.empty() ? nullptr : choices[GetRandom().Range(0, static_cast<int>(choices.size()))];
}

bool PerkManager::IsEligible(const BoosterBase& perk, const BoosterIds& drop) const {
    // A stackSize of 0 means no limit; otherwise the perk is out of stock once it has been
    // collected that many times.
    const bool inStock = perk.stackSize == 0 || collectedPerks.at(perk.Type()) < perk.stackSize;
    return inStock && std::ranges::count(drop, perk.Type()) == 0 && !IsSpawnedTooOften(perk.Type()) &&
           perk.MeetHardConditions(*carProvider->GetCurrentCar());
}

bool PerkManager::IsSpawnedTooOften(BOOSTERS_BOOSTERS::ID id) const {
    // Looks at the last maxSpawnsRow + 1 drops, or fewer while the history is short. With
    // maxSpawnsRow 2, a perk in two of the last three drops is held back until one of those two
    // moves out of that window.
    const size_t recent = std::min<size_t>(spawnHistory.size(), maxSpawnsRow + 1);
    ptrdiff_t times = 0;
    for (const BoosterIds& drop : std::span(spawnHistory).last(recent)) times += std::ranges::count(drop, id);
    return times >= maxSpawnsRow;
}

void PerkManager::SpawnPerk(Slot& slot, BoosterSpawnPoint& point, const BoosterBase& perk) {
    BoosterBase& booster = point.Spawn(perk);
    booster.GetObject().AddComponent<CheckPoint>();
    slot.point = &point;
    // The slot keeps the subscription so that Collect can end it for the perks that were not taken
    // too.
    slot.collected = booster.onCollected.Subscribe([this](const BoosterBase& collected) { Collect(collected); });
    // Without a HUD the slots have no pointers.
    if (!slot.pointer) return;

    slot.pointer->GetObject().SetActive(true);
    slot.pointer->pointer->GetObject().Require<UIImage>().color = perk.color;
    slot.pointer->SetIcon(perk.icon);
    slot.pointer->SetPoint(booster.GetObject().Position());
}

void PerkManager::Collect(const BoosterBase& perk) {
    // Counted before the next drop is spawned below, so that IsEligible sees the new stock.
    ++collectedPerks[perk.Type()];
    ShowMessage(perk.icon, perk.text, true);
    for (Slot& slot : spawnedPerks) {
        if (slot.pointer) slot.pointer->GetObject().SetActive(false);
        slot.collected.Reset();
        // Slots for which no perk was found have no point and are skipped.
        if (slot.point) std::exchange(slot.point, nullptr)->Despawn();
    }
    perksSpawned = false;
    if (accumulatedPerksCount == 0) return;
    --accumulatedPerksCount;
    // One saved drop is spent per collection, whether or not a perk can be placed.
    SpawnPerks();
    UpdateCounter();
}

void PerkManager::UpdateCounter() const {
    if (!hud) return;
    hud->perkAccumulatedCount->GetObject().Parent()->SetActive(accumulatedPerksCount > 0);
    hud->perkAccumulatedCount->SetText(std::to_string(accumulatedPerksCount));
}

void PerkManager::ShowMessage(const Asset<Sprite>& icon, const LocalizedString& text, bool valuable) {
    // News of a collected perk replaces any message, while the notice of a spawn gives way to one
    // still showing. When a collection releases a saved drop, the collected perk's text therefore
    // stays up.
    if (!hud || (IsRunning(messageRoutine) && !valuable)) return;
    // Otherwise the earlier timer would hide the new message before its own 3 seconds are over.
    StopRoutine(messageRoutine);
    hud->perkMessageContainer->SetActive(true);
    hud->perkMessageIcon->sprite = icon;
    hud->perkMessageText->SetText(text.text);
    messageRoutine = StartRoutine(HideMessageLater());
}

Routine PerkManager::HideMessageLater() {
    co_await Seconds{3};
    // Tested again, since the HUD may have gone during the wait.
    if (hud) hud->perkMessageContainer->SetActive(false);
}

}  // namespace ossmark
