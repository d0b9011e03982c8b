/*
 * Draws progress in two steps: a gain moves the progression bar and lights the glow, and after a
 * delay Apply brings the fill level and puts the glow out.
 */
#include "interface/hud/UIPerksMeter.h"

#include "engine/content/Type.h"
#include "engine/ui/Rect.h"
#include "foundation/profile/Career.h"

namespace ossmark {

void UIPerksMeter::Describe(Type<UIPerksMeter>& type) {
    type.Field("fillImg", &UIPerksMeter::fillImg)
        .Field("progressionImg", &UIPerksMeter::progressionImg)
        .Field("glowImg", &UIPerksMeter::glowImg)
        .Field("progressionDelay", &UIPerksMeter::progressionDelay);
}

// The first mission has no perks.
void UIPerksMeter::OnFirstFrame() {
    if (career->GetCurrentSeasonState().currentNodeId == CAREER_MISSIONS::ID::S_01_M_01) {
        GetObject().Parent()->Parent()->SetActive(false);
    }
}

void UIPerksMeter::SetValue(float value) {
    // The exchange stores the new value while comparing it with the old one. An equal value above
    // zero also counts as a gain and restarts the delay; a drop is drawn at once.
    const bool gained = value >= std::exchange(pbValue, value) && value > 1e-6f;
    if (!gained) return Apply();
    progressionTimer = 0;
    progressionImg->SetRightAnchor(value);
    glowImg->SetActive(true);
}

void UIPerksMeter::OnFrame(float seconds) {
    // The first test lets Apply run only on the frame that crosses the delay.
    if (progressionTimer < progressionDelay && (progressionTimer += seconds) >= progressionDelay) Apply();
}

void UIPerksMeter::Apply() {
    fillImg->SetRightAnchor(pbValue);
    progressionImg->SetRightAnchor(pbValue);
    glowImg->SetActive(false);
}

}  // namespace ossmark
