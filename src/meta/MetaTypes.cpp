/*
 * Registers the component types of the meta features with the type registry, grouped by feature.
 */
#include "meta/MetaTypes.h"

#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"
#include "meta/cheats/CheatInventory.h"
#include "meta/cheats/CheatMain.h"
#include "meta/cheats/CheatScreenShot.h"
#include "meta/cheats/CheatSwitches.h"
#include "meta/cheats/DebugViews.h"
#include "meta/gift/TimeGiftUI.h"
#include "meta/notifications/NotificationsManager.h"
#include "meta/notifications/Notifiers.h"
#include "meta/tasks/ScreenTasks.h"

namespace ossmark {

// A type must be complete where it is added, which is why each feature's header is included above.
// A new component of these features gets its entry here.
void AddMetaTypes(TypeRegistry& types) {
    types.Add<ScreenTasks, UITaskItem, UITaskButton>();
    types.Add<TimeGiftUI, PopupTimeRewardClaim>();
    types.Add<NotificationsManager, RewardsNotifier, UserAwayNotifier>();
    types.Add<CheatMain, CheatInventory, CheatAmountControlGroup, CheatStars, CheatScreenShot>();
    types.Add<CheatComponent, CheatsOnly, GodModeTarget, DebugOverlay, UIDPSDebug, UIEnemyDebug, UIEngineDebug>();
}

}  // namespace ossmark
