#pragma once

#include <algorithm>
#include <memory>

#include "base/Event.h"
#include "engine/scene/Ref.h"
#include "foundation/save/ISaveable.h"
#include "foundation/sheets/Sheets.h"

namespace ossmark {

class Inventory;

/// Something to do today, for coins. Each kind counts its progress from the game's events, from its creation on.
class DailyTaskBase : public Tracked {
public:
    [[nodiscard]] float CurrentAmount() const { return currentAmount; }
    void SetCurrentAmount(float amount) { currentAmount = std::min(amount, maxAmount); }
    [[nodiscard]] bool CanBeFinished() const { return maxAmount <= currentAmount; }

    void Load(const SaveObject& reader);
    void Save(SaveObject& writer) const;
    /// The coins; `rewardCard` is only shown.
    void GiveRewards(Inventory& inventory) const;
    /// Stops counting.
    void Finish() { subscriptions.clear(); }

    StringHash type{0};
    int rewardSC = 0;
    int rewardCard = 0;
    float maxAmount = 0;
    CARS_CARS::ID carId{};
    Event<> progressed;

protected:
    void Advance(float amount);

    std::vector<Subscription> subscriptions;

private:
    float currentAmount = 0;
};

struct DailyTaskFactory {
    /// An unknown kind is logged, and gives none.
    static std::unique_ptr<DailyTaskBase> Construct(StringHash type);
};

}  // namespace ossmark
