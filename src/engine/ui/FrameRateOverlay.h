#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class Text;

/// Shows frames per second and the longest frame while its object is active.
class FrameRateOverlay final : public Component {
public:
    static void Describe(Type<FrameRateOverlay>& type);

private:
    void OnFrame(float seconds) override;

    Ref<Text> label;
    int frames = 0;
    float elapsed = 0;
    float longest = 0;
};

}  // namespace ossmark
