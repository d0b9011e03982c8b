#include "interface/InterfaceTypes.h"

#include "engine/content/TypeRegistry.h"
#include "interface/framework/Navigation.h"
#include "interface/framework/TopBar.h"
#include "interface/framework/UIService.h"
#include "interface/framework/Widgets.h"
#include "interface/hud/GoalBoxes.h"

namespace ossmark {

void AddInterfaceTypes(TypeRegistry& types) {
    types.Add<UIService, UIOpenComponent, BackButton, TopBar, TopBarHolder>();
    types.Add<ProgressBar, ScaleAnimator, AutoScroll, ButtonHideOnPress, ImageMirror>();
    types.Add<UIStar, UIWinMainContainer, UIWinSecondaryContainer>();
}

}  // namespace ossmark
