/*
 * Registers the interface's component classes with the registry it is given. The headers included
 * above supply the classes, which are passed as template arguments in groups by area: framework,
 * menus, career, garage, HUD and results. The function keeps no state and returns nothing; its
 * whole effect is on the registry.
 */
#include "interface/InterfaceTypes.h"

#include "engine/content/TypeRegistry.h"
#include "interface/career/CareerLevelNode.h"
#include "interface/career/CareerNodeHint.h"
#include "interface/career/CareerSeason.h"
#include "interface/career/ClaimPopups.h"
#include "interface/career/PrizeNodes.h"
#include "interface/career/ScreenCareer.h"
#include "interface/framework/Navigation.h"
#include "interface/framework/TopBar.h"
#include "interface/framework/UIService.h"
#include "interface/framework/Widgets.h"
#include "interface/garage/CarControls.h"
#include "interface/garage/GarageCamera.h"
#include "interface/garage/GarageDualStatBar.h"
#include "interface/garage/ScreenGarage.h"
#include "interface/hud/BloodScreen.h"
#include "interface/hud/CountDownText.h"
#include "interface/hud/FadeTexts.h"
#include "interface/hud/FlyTextManager.h"
#include "interface/hud/GoalBoxes.h"
#include "interface/hud/ScreenHUD.h"
#include "interface/hud/Sticks.h"
#include "interface/hud/Timers.h"
#include "interface/hud/UIControlPointPointer.h"
#include "interface/hud/UIPerksMeter.h"
#include "interface/hud/UnitBars.h"
#include "interface/menus/Links.h"
#include "interface/menus/PopupAgeGate.h"
#include "interface/menus/PopupOptions.h"
#include "interface/menus/Popups.h"
#include "interface/menus/Screens.h"
#include "interface/result/GoalRows.h"
#include "interface/result/PopupResult.h"
#include "interface/result/RewardBlock.h"

namespace ossmark {

// Nothing here finds classes by itself. A new component needs its header above and its name in one
// of these lists; the compiler reports a missing header but not a missing name.
void AddInterfaceTypes(TypeRegistry& types) {
    types.Add<UIService, UIOpenComponent, BackButton, TopBar, TopBarHolder>();
    types.Add<ProgressBar, ScaleAnimator, AutoScroll, ButtonHideOnPress, ImageMirror>();

    types.Add<ScreenMainMenu, ScreenLoading, ScreenLoadingMainMenu, OpenURL, OpenCustomerCare>();
    types.Add<PopupPause, PopupQuit, PopupOptions, SoundSettingsBox, PopupAgeGate, PopupCredits>();
    types.Add<PopupTutorial, PopupTutorialFirstTime, PopupTutorialPerks>();
    types.Add<ResultConditionsContainer, ConditionsPreviewContainer>();

    types.Add<ScreenCareer, CareerSeason, CareerNodeHint, PopupCarClaim, PopupFinishClaim>();
    // CareerNode is not listed, though it is the base of CareerLevelNode, which names it through
    // Base in its own Describe.
    types.Add<CareerLevelNode, CareerCarNode, CareerFinishNode, CareerRewardNode>();

    types.Add<ScreenGarage, ScreenGarageMain, GarageDualStatBar, GarageCameraController, GarageOverlayScreen>();
    types.Add<UICarSwapZone, GarageSwipeRotator, UISwitchNextCar>();

    types.Add<ScreenHUD, CountDownText, OnScreenButton, UIStick, UIStickZone, SpecialAttackButton>();
    types.Add<UIRespawnCar, UIRestartLevel, TurretHeatUI, BloodScreenCracks, BloodScreenFX, FlyTextManager>();
    types.Add<UIBarsHolder, UIHPBarCreator, UISecondaryHPBarCreator, UIHealthBar, UIShieldBar, UIQuadDamageBar>();
    types.Add<UIFadeDamageText, UIDamageText, UIHealText, UIShieldText, UIShieldUpText>();
    types.Add<UIStar, UIWinMainContainer, UIWinSecondaryContainer, UILooseContainer, UIWaveCountTimer>();
    types.Add<UIControlPointPointer, UIPerksMeter>();
    types.Add<UIStar, UIWinMainContainer, UIWinSecondaryContainer>();
    types.Add<RewardItem, RewardBlock, PopupResult, PopupResultTake>();
}

}  // namespace ossmark
