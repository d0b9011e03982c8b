/*
 * Opens the perk tutorial popup if S_01_M_02 is the current mission and the save does not mark it
 * as shown, a flag only read here.
 */
#include "objectives/TutorialManager.h"

#include "foundation/profile/Career.h"
#include "foundation/profile/TutorialSave.h"
#include "interface/framework/UIFactory.h"
#include "interface/menus/Popups.h"

namespace ossmark {

void TutorialManager::InitMission() {
    if (tutorialSave.tutorialData.isPerkTutorialShown) return;
    if (career.GetCurrentSeasonState().currentNodeId == CAREER_MISSIONS::ID::S_01_M_02)
        uiFactory.Open<PopupTutorialPerks>();
}

}  // namespace ossmark
