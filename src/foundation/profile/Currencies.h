#pragma once

#include "base/Event.h"
#include "foundation/save/ISaveable.h"
#include "online/telemetry/TrackingCodes.h"

namespace ossmark {

class Database;
class SaveManager;
class TrackingManager;

/// The player's coins. Spending refuses what the balance does not cover.
class Currencies final : public ISaveable {
public:
    void Construct(SaveManager& saveManager, TrackingManager& tracker, Database& db);

    [[nodiscard]] int Coins() const { return coins; }
    void SetCoins(int amount);
    void AddCoinsAmount(int amount, IncomeSource source, IncomeCriteria criteria);
    /// Whether the balance covers the amount, and it is not less than nothing.
    [[nodiscard]] bool HasCoins(int amount) const { return amount >= 0 && amount <= coins; }
    /// False, with nothing changed, for more than the balance or less than nothing.
    [[nodiscard]] bool ConsumeCoins(int amount, SpendAction source, ItemName criteria);

    [[nodiscard]] Chunks Type() const override { return Chunks::CURRENCIES; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override;

    /// With the new balance.
    Event<int> onScAmountChanged;

private:
    int coins = 0;
    SaveManager* saveManager = nullptr;
    TrackingManager* tracker = nullptr;
    const Database* db = nullptr;
};

}  // namespace ossmark
