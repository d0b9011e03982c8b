#pragma once

#include "base/Clock.h"
#include "foundation/save/ISaveable.h"
#include "foundation/sheets/Sheets.h"

namespace ossmark {

class Inventory;
class SaveManager;

/// The one present: cards of every car, a day after the first launch.
class TimeGiftManager final : public ISaveable {
public:
    static constexpr int cardAmount = 500;
    static constexpr std::chrono::hours hourDelay{24};

    explicit TimeGiftManager(Clock& clock) : clock(clock) {}
    void Construct(SaveManager& saves, Inventory& owned);

    [[nodiscard]] DateTime AwardTimeStamp() const { return awardTimeStamp; }
    /// Negative once it is due.
    [[nodiscard]] TimeSpan AwardTimeLeft() const { return awardTimeStamp - clock.UtcNow(); }
    [[nodiscard]] bool IsReadyToCliam() const { return awardTimeStamp <= clock.UtcNow(); }
    [[nodiscard]] bool IsClaimed() const { return isClaimed; }
    static std::vector<CARS_CARS::ID> GetGiftCards();

    void StartCountdownFromNow();
    /// False, with nothing given, before it is due or once it is claimed.
    [[nodiscard]] bool ClaimReward();

    [[nodiscard]] Chunks Type() const override { return Chunks::TIME_GIFT; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override { StartCountdownFromNow(); }

private:
    Clock& clock;
    SaveManager* saveManager = nullptr;
    Inventory* inventory = nullptr;
    DateTime awardTimeStamp;
    bool isClaimed = false;
};

}  // namespace ossmark
