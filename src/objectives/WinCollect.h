#pragma once

#include "objectives/WinBase.h"

namespace ossmark {

class UIControlPointPointer;
class UIService;

/// Check points reached. One check point moves round the spots, the children of this object, and uses each up.
class WinCollect final : public WinBase {
public:
    void Construct(UIService& ui) { uiService = &ui; }

private:
    void SetUp(const LevelData& level) override;
    void OnFirstFrame() override;

    void OnReached();
    void Switch();
    void SetShown(bool shown);

    /// Shows the check point, after the delay if it is to wait, and moves it on when its time is up.
    Routine Stay(bool wait);

    float delayBetweenRespawn = 0;
    float waitTime = 0;
    Ref<UIControlPointPointer> pointer;
    Ref<SceneObject> controlPoint;
    std::vector<Ref<SceneObject>> spots;
    size_t childIdx = 0;
    const UIService* uiService = nullptr;
};

}  // namespace ossmark
