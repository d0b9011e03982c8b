#include "meta/MetaTypes.h"

#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"
#include "meta/gift/TimeGiftUI.h"
#include "meta/notifications/NotificationsManager.h"
#include "meta/notifications/Notifiers.h"
#include "meta/tasks/ScreenTasks.h"

namespace ossmark {

void AddMetaTypes(TypeRegistry& types) {
    types.Add<ScreenTasks, UITaskItem, UITaskButton>();
    types.Add<TimeGiftUI, PopupTimeRewardClaim>();
    types.Add<NotificationsManager, RewardsNotifier, UserAwayNotifier>();
}

}  // namespace ossmark
