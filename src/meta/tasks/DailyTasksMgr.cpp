/*
 * Keeps the day's tasks, saves them and replaces them at local midnight. A day begins in NewDay,
 * on first launch, on reading a save from another date or when the countdown runs out, and fills
 * the list from the sheet. Read instead rebuilds the saved tasks if the date still matches. Both
 * ways end in AwaitMidnight, which keeps the countdown running.
 */
#include "meta/tasks/DailyTasksMgr.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "engine/scene/World.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SavedNumbers.h"
#include "foundation/sheets/Database.h"
#include "foundation/sheets/IdOrder.h"
#include "meta/SavedTime.h"

namespace ossmark {
namespace {

// The day turns at the player's midnight: at two hours ahead of UTC, 23:30 UTC already belongs to
// the next date.
std::chrono::local_days DateOf(DateTime moment) {
    return std::chrono::floor<std::chrono::days>(ToLocal(moment));
}

std::string TaskKey(size_t position) {
    return fmt::format("task{0}", position);
}

}  // namespace

// The pointers are set before the chunk is registered, since Read and FirstLaunch rely on them.
void DailyTasksMgr::Construct(Database& database, SaveManager& saves, Inventory& owned) {
    db = &database;
    saveManager = &saves;
    inventory = &owned;
    saves.RegisterChunk(*this);
    saves.MarkToSave(Type(), true);
}

int DailyTasksMgr::GetRemainingTimeSec() const {
    // Midnight may have passed before the delay notices it, hence the floor of 0. Fractions are
    // cut off, so 59.9 gives 59.
    return static_cast<int>(std::max(0.0, ToSeconds(nextDay - clock.UtcNow())));
}

bool DailyTasksMgr::FinishTask(DailyTaskBase& task) {
    const auto found = std::ranges::find(tasks, &task, &std::unique_ptr<DailyTaskBase>::get);
    // The address is looked up first, so a task that is no longer listed is not read.
    if (found == tasks.end() || !task.CanBeFinished()) return false;
    // Takes ownership before erasing, so the task outlives its place in the list and is already
    // gone from it while the coins are paid. It is destroyed on return, and the caller's reference
    // with it.
    const std::unique_ptr<DailyTaskBase> finished = std::move(*found);
    tasks.erase(found);
    finished->GiveRewards(*inventory);
    finished->Finish();
    saveManager->MarkToSave(Type(), true);
    return true;
}

void DailyTasksMgr::NewDay() {
    currentDay = clock.UtcNow();
    // Goes up by one a day and stays at lastDay: 4 gives 5, and 5 gives 5 again.
    index = std::min(lastDay, index + 1);
    // Dropped while the tasks whose events these subscriptions listen to still exist.
    progress.clear();
    tasks.clear();
    for (const TASKS_DAYS::ID row : IdsByValue<TASKS_DAYS::ID>()) AddFromSheet(row);
    saveManager->MarkToSave(Type());
    AwaitMidnight();
    OnNewDay.Raise();
}

void DailyTasksMgr::AddFromSheet(TASKS_DAYS::ID row) {
    using enum TASKS_DAYS::Params;
    const ODSSheet& sheet = db->GetSheet(DBList::DB::tasks_days);
    if (sheet.GetIntValue(row, DAY) != index) return;
    DailyTaskBase* task = AddTask(sheet.GetHStringValue(row, TASK_TYPE).value_or(StringHash(0)));
    if (!task) return;
    task->rewardSC = sheet.GetIntValue(row, REWARD_SC);
    task->rewardCard = sheet.GetIntValue(row, REWARD_CARD);
    task->maxAmount = static_cast<float>(sheet.GetIntValue(row, AMOUNT));
    task->carId = sheet.GetHStringValue(row, CAR_ID).value_or(StringHash(0)).As<CARS_CARS::ID>();
}

DailyTaskBase* DailyTasksMgr::AddTask(StringHash type) {
    std::unique_ptr<DailyTaskBase> task = DailyTaskFactory::Construct(type);
    if (!task) return nullptr;
    progress.push_back(task->progressed.Subscribe([this] { saveManager->MarkToSave(Type()); }));
    // The pointer stays valid as the list grows, because the vector moves only the unique_ptr and
    // not the task.
    return tasks.emplace_back(std::move(task)).get();
}

void DailyTasksMgr::AwaitMidnight() {
    nextDay = ToUtc(DateOf(currentDay) + std::chrono::days(1));
    // A countdown already under way is left alone, since it reads nextDay afresh at each step; a
    // second one would run beside it.
    if (!waiting) DelayedNewDay(ToSeconds(nextDay - clock.UtcNow()));
}

void DailyTasksMgr::DelayedNewDay(double seconds) {
    // A second at a time, since the calendar runs on while the device sleeps and a delay does not.
    waiting = true;
    world.Delay(*this, static_cast<float>(std::min(seconds, 1.0)), [this] {
        // Cleared before NewDay, whose AwaitMidnight would otherwise see a countdown still running
        // and start none for the following day.
        waiting = false;
        const double left = ToSeconds(nextDay - clock.UtcNow());
        left > 0 ? DelayedNewDay(left) : NewDay();
    });
}

void DailyTasksMgr::Write(SaveObject& writer) const {
    writer["currentDay"] = ToSavedTime(currentDay);
    writer["taskCount"] = tasks.size();
    for (size_t i = 0; i < tasks.size(); ++i) {
        SaveObject stored{{"Type", tasks[i]->type.m_hash}};
        tasks[i]->Save(stored);
        writer[TaskKey(i)] = std::move(stored);
    }
}

void DailyTasksMgr::Read(const SaveObject& reader, int) {
    currentDay = FromSavedTime(reader.at("currentDay"));
    // Any other date counts, an earlier one too. NewDay then sets currentDay again and the saved
    // tasks are not read.
    if (DateOf(currentDay) != DateOf(clock.UtcNow())) return NewDay();
    const int taskCount = IntAt(reader, "taskCount", 0);
    for (int i = 0; i < taskCount; ++i) {
        const SaveObject& stored = reader.at(TaskKey(i));
        // A saved type that no longer matches a kind is skipped, and the rest still load.
        if (DailyTaskBase* task = AddTask(StringHash(IntAt(stored, "Type")))) task->Load(stored);
    }
    AwaitMidnight();
}

}  // namespace ossmark
