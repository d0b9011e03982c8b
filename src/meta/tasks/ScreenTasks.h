#pragma once

#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class Button;
class DailyTaskBase;
class DailyTasksMgr;
class ScreenTasks;
class Slider;
class Text;
class UIFactory;
class UIImage;
class VisualDatabase;

/// One task's row, as the task stood when the row was made.
class UITaskItem final : public Component {
public:
    static void Describe(Type<UITaskItem>& type);

    void Init(DailyTaskBase& shown, ScreenTasks& screen);
    void Claim();

    Ref<DailyTaskBase> task;

private:
    void SetupGUI();
    void ShowVisual(const VisualDatabase& visuals);

    Ref<Slider> progress;
    Ref<Text> progressText;
    Ref<Text> descripton;
    Ref<Text> rewardSC;
    Ref<Text> rewardCards;
    Ref<UIImage> image;
    Ref<Button> claimButton;
    /// Shown once the task is done.
    Ref<SceneObject> doneMark;
    Ref<ScreenTasks> owner;
};

/// Lists today's tasks and counts down to the next day's.
class ScreenTasks final : public UILayerComponent {
public:
    static void Describe(Type<ScreenTasks>& type);
    void Construct(UIFactory& uiFactory, DailyTasksMgr& tasks, const VisualDatabase& catalogue);

    [[nodiscard]] UILayers Layer() const override { return UILayers::Screen; }
    [[nodiscard]] const VisualDatabase& Visuals() const { return *visuals; }
    void OnTaskCompletePressed(UITaskItem& row);
    void OnExit();

private:
    void OnShown() override;
    void OnFrame(float seconds) override;
    void ListTasks();

    Ref<UITaskItem> taskTemplate;
    Ref<SceneObject> taskList;
    Ref<Text> timer;
    /// Shown when no task is left.
    Ref<SceneObject> allDone;
    UIFactory* factory = nullptr;
    DailyTasksMgr* taskMgr = nullptr;
    const VisualDatabase* visuals = nullptr;
};

class UITaskButton final : public Component {
public:
    static void Describe(Type<UITaskButton>& type);
    void Construct(UIFactory& uiFactory) { factory = &uiFactory; }

    void OnClick();

private:
    UIFactory* factory = nullptr;
};

}  // namespace ossmark
