#pragma once

#include "base/DateTime.h"
#include "meta/tasks/DailyTasks.h"

namespace ossmark {

class Clock;
class Database;
class SaveManager;
class World;

/// Today's tasks. Each local midnight replaces them with the next day's of the sheet, up to its last; a new run starts
/// over at the sheet's first day.
class DailyTasksMgr final : public Tracked, public ISaveable {
public:
    DailyTasksMgr(World& world, Clock& clock) : world(world), clock(clock) {}
    void Construct(Database& database, SaveManager& saves, Inventory& owned);

    [[nodiscard]] const std::vector<std::unique_ptr<DailyTaskBase>>& Tasks() const { return tasks; }
    /// Until the next day.
    [[nodiscard]] int GetRemainingTimeSec() const;
    /// Pays a task of today's that is done, which is gone afterwards; false, with nothing paid, for any other.
    [[nodiscard]] bool FinishTask(DailyTaskBase& task);
    void NewDay();

    [[nodiscard]] Chunks Type() const override { return Chunks::DAILY_TASKS; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override { NewDay(); }

    Event<> OnNewDay;

private:
    static constexpr int lastDay = 5;

    DailyTaskBase* AddTask(StringHash type);
    void AddFromSheet(TASKS_DAYS::ID row);
    void AwaitMidnight();
    void DelayedNewDay(double seconds);

    World& world;
    Clock& clock;
    const Database* db = nullptr;
    SaveManager* saveManager = nullptr;
    Inventory* inventory = nullptr;
    DateTime currentDay;
    DateTime nextDay;
    int index = 0;
    bool waiting = false;
    std::vector<std::unique_ptr<DailyTaskBase>> tasks;
    std::vector<Subscription> progress;
};

}  // namespace ossmark
