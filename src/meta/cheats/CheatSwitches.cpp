/*
 * Applies cheat settings to scene objects. DebugOverlay and GodModeTarget subscribe in Construct
 * and also apply the current state in OnCreate, both through FollowSwitch, so Construct has to
 * come first to set the pointer it reads.
 */
#include "meta/cheats/CheatSwitches.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"
#include "foundation/BuildSettings.h"
#include "foundation/profile/Preferences.h"
#include "meta/cheats/CheatManager.h"
#include "vehicle/damage/DamageReceiver.h"

namespace ossmark {

void CheatComponent::OnFirstFrame() {
    GetObject().SetActive(false);
}

void CheatsOnly::OnCreate() {
    // With cheats on, the object is left as it was, not switched on.
    if (!settings->cheats) GetObject().SetActive(false);
}

void DebugOverlay::Describe(Type<DebugOverlay>& type) {
    type.Operation("OnWinClick", &DebugOverlay::OnWinClick);
}

void DebugOverlay::Construct(Preferences& preferences) {
    playerPreferences = &preferences;
    Listen(preferences.OnCheatOverlayChanged, &DebugOverlay::FollowSwitch);
}

void DebugOverlay::FollowSwitch() {
    GetObject().SetActive(playerPreferences->ShowDebugOverlay());
}

void GodModeTarget::Construct(const CheatManager& cheats) {
    cheatManager = &cheats;
    Listen(CheatManager::OnGodModeChanged, &GodModeTarget::FollowSwitch);
}

void GodModeTarget::FollowSwitch() {
    // Written both ways, so ending god mode makes the receiver vulnerable again.
    GetObject().Require<DamageReceiver>().invulnerable = cheatManager->GodMode();
}

}  // namespace ossmark
