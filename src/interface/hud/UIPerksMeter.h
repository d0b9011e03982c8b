#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class Career;
class Rect;

/// The way to the next perk. A gain shows at once as a glow, and the fill catches up with it.
class UIPerksMeter final : public Component {
public:
    static void Describe(Type<UIPerksMeter>& type);
    void Construct(Career& injected) { career = &injected; }

    [[nodiscard]] float Value() const { return pbValue; }
    void SetValue(float value);

    Ref<Rect> fillImg;
    Ref<Rect> progressionImg;
    Ref<SceneObject> glowImg;
    float progressionDelay = 0.5f;

private:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;
    void Apply();

    float progressionTimer = 0;
    float pbValue = 0;
    Career* career = nullptr;
};

}  // namespace ossmark
