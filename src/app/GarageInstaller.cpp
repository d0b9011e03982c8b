#include "app/GarageInstaller.h"

#include "app/StartupInstaller.h"
#include "engine/scene/World.h"
#include "foundation/profile/UserProfile.h"
#include "interface/career/ScreenCareer.h"
#include "interface/framework/UIFactory.h"
#include "interface/menus/PopupAgeGate.h"
#include "interface/menus/Screens.h"

namespace ossmark {

void GarageInstaller::Initialize() {
    AddLevelUI(GetWorld().SceneContainer());
    CheckAgeGate(GetWorld().SceneContainer());
}

void GarageInstaller::AddLevelUI(Container& container) {
    UIFactory& factory = container.Resolve<UIFactory>();
    if (std::exchange(container.Resolve<StartupInstaller>().isMmShown, true)) {
        factory.Open<ScreenCareer>();
    } else {
        factory.Open<ScreenMainMenu>();
        // Building the map's land takes a moment, which is better spent before the menu shows than after Play.
        std::ignore = factory.LoadAsset(TypeName<ScreenCareer>());
    }
}

void GarageInstaller::CheckAgeGate(Container& container) {
    if (!container.Resolve<UserProfile>().data.ageGateAccepted) container.Resolve<UIFactory>().Open<PopupAgeGate>();
}

}  // namespace ossmark
