/*
 * Shows the daily tasks as rows built from a template and lets the player claim the finished ones.
 * ScreenTasks rebuilds the rows whenever it is shown or a new day starts, and each row fills
 * itself once in Init. A claim goes from the row to the screen and on to DailyTasksMgr, which
 * decides whether it is paid; only then does the row disappear.
 */
#include "meta/tasks/ScreenTasks.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "foundation/catalogue/VisualDatabase.h"
#include "foundation/utilities/Utils.h"
#include "interface/framework/UIFactory.h"
#include "interface/menus/Screens.h"
#include "meta/tasks/DailyTasksMgr.h"

namespace ossmark {

void UITaskItem::Describe(Type<UITaskItem>& type) {
    type.Field("progress", &UITaskItem::progress)
        .Field("progressText", &UITaskItem::progressText)
        .Field("descripton", &UITaskItem::descripton)
        .Field("rewardSC", &UITaskItem::rewardSC)
        .Field("rewardCards", &UITaskItem::rewardCards)
        .Field("image", &UITaskItem::image)
        .Field("claimButton", &UITaskItem::claimButton)
        .Field("doneMark", &UITaskItem::doneMark)
        .Operation("Claim", &UITaskItem::Claim);
}

// Both references must be set before SetupGUI, which reads the amounts from the task and the
// visuals from the screen.
void UITaskItem::Init(DailyTaskBase& shown, ScreenTasks& screen) {
    task = &shown;
    owner = &screen;
    SetupGUI();
}

void UITaskItem::SetupGUI() {
    // Up to seven significant digits without trailing zeros, so 3 of 10 reads 3/10 and a half-done
    // distance can read 12.5/100.
    progressText->SetText(fmt::format("{0:.7g}/{1:.7g}", task->CurrentAmount(), task->maxAmount));
    progress->SetValue(task->CurrentAmount() / task->maxAmount);
    rewardSC->SetText(std::to_string(task->rewardSC));
    rewardCards->SetText(std::to_string(task->rewardCard));
    rewardCards->GetObject().SetActive(task->rewardCard > 0);
    claimButton->interactable = task->CanBeFinished();
    doneMark->SetActive(task->CanBeFinished());
    ShowVisual(owner->Visuals());
}

void UITaskItem::ShowVisual(const VisualDatabase& visuals) {
    const DailyTaskVisual* visual = visuals.FindDailyTask(task->type.As<TASKS_TYPES::ID>());
    // Without an entry in the catalogue the row keeps the template's description and image.
    if (!visual) return;
    const CarCardVisual* car = visuals.FindCarCard(task->carId);
    // The car's name is put into the description; a task whose carId has no card gets an empty
    // name there.
    descripton->SetText(visual->description.Format(car ? car->carName.text : ""));
    image->sprite = visual->image;
}

void UITaskItem::Claim() {
    // A row that Init has not given a task ignores the press.
    if (task) owner->OnTaskCompletePressed(*this);
}

void ScreenTasks::Describe(Type<ScreenTasks>& type) {
    type.Base<UILayerComponent>()
        .Field("taskTemplate", &ScreenTasks::taskTemplate)
        .Field("taskList", &ScreenTasks::taskList)
        .Field("timer", &ScreenTasks::timer)
        .Field("allDone", &ScreenTasks::allDone)
        .Operation("OnExit", &ScreenTasks::OnExit);
}

void ScreenTasks::Construct(UIFactory& uiFactory, DailyTasksMgr& tasks, const VisualDatabase& catalogue) {
    factory = &uiFactory;
    taskMgr = &tasks;
    visuals = &catalogue;
    // NewDay destroys the tasks that the present rows point to, so the rows have to be rebuilt.
    // The event is raised after the new tasks are in place.
    Listen(tasks.OnNewDay, &ScreenTasks::ListTasks);
}

void ScreenTasks::OnShown() {
    ListTasks();
    UILayerComponent::OnShown();
}

void ScreenTasks::ListTasks() {
    // Removes the earlier rows first, or each showing would add the same tasks again.
    Utils::CleanupUIContainer<UITaskItem>(*taskList);
    for (const auto& task : taskMgr->Tasks()) GetWorld().Instantiate(*taskTemplate, taskList.Get()).Init(*task, *this);
    allDone->SetActive(taskMgr->Tasks().empty());
}

void ScreenTasks::OnFrame(float) {
    // Shown as a plain count of seconds, so an hour reads 3600.
    timer->SetText(std::to_string(taskMgr->GetRemainingTimeSec()));
}

void ScreenTasks::OnTaskCompletePressed(UITaskItem& row) {
    // A refusal leaves the row as it is. After a success the task no longer exists, so row.task
    // must not be used below.
    if (!taskMgr->FinishTask(*row.task)) return;
    row.GetObject().Destroy();
    // The other rows are not rebuilt, so this is where claiming the last task brings up the mark.
    allDone->SetActive(taskMgr->Tasks().empty());
}

void ScreenTasks::OnExit() {
    factory->Open<ScreenMainMenu>();
}

void UITaskButton::Describe(Type<UITaskButton>& type) {
    type.Operation("OnClick", &UITaskButton::OnClick);
}

void UITaskButton::OnClick() {
    factory->Open<ScreenTasks>();
}

}  // namespace ossmark
