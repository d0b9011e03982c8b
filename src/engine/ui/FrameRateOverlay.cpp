/*
 * Gathers frames over at least half a second of real time before it rewrites the label, so that
 * the numbers stay readable.
 */
#include "engine/ui/FrameRateOverlay.h"

#include "engine/content/Type.h"
#include "engine/ui/Text.h"

namespace ossmark {

void FrameRateOverlay::Describe(Type<FrameRateOverlay>& type) {
    type.Field("label", &FrameRateOverlay::label);
}

void FrameRateOverlay::OnFrame(float) {
    constexpr float period = 0.5f;
    ++frames;
    elapsed += GetTime().realDelta;
    longest = std::max(longest, GetTime().realDelta);
    if (elapsed < period) return;
    // 30 frames in 0.5 s show as 60 fps.
    label->SetText(fmt::format("{:.0f} fps, worst {:.0f} ms", static_cast<float>(frames) / elapsed, longest * 1000));
    frames = 0;
    elapsed = longest = 0;
}

}  // namespace ossmark
