/*
 * Applies and saves the player's switches. Each setter stores the value first, then asks for a
 * save and tells whoever depends on it.
 */
#include "foundation/profile/Preferences.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/FrameRateOverlay.h"
#include "foundation/save/SaveManager.h"

namespace ossmark {

void Preferences::Construct(FrameRateOverlay& fpsOverlay, SaveManager& saveManager) {
    this->fpsOverlay = &fpsOverlay;
    this->saveManager = &saveManager;
    saveManager.RegisterChunk(*this);
}

void Preferences::SetCurrentScheme(ControlScheme scheme) {
    currentScheme = scheme;
    Save();
    // The event carries no value, so listeners must read the getters, which already give the new
    // scheme.
    OnControlSchemeChanged.Raise();
}

void Preferences::SetLockDpad(bool locked) {
    lockDPad = locked;
    Save();
    OnControlSchemeChanged.Raise();
}

void Preferences::SetShowFPSCounter(bool shown) {
    showFPSCounter = shown;
    // Runs even when the value is unchanged, which is how Read and FirstLaunch bring the overlay
    // into line.
    fpsOverlay->GetObject().SetActive(shown);
    Save();
}

void Preferences::SetShowDebugOverlay(bool shown) {
    showDebugOverlay = shown;
    OnCheatOverlayChanged.Raise();
    Save();
}

void Preferences::SetAllowNotifications(bool allowed) {
    allowNotifications = allowed;
    OnAllowNotificationsChanged.Raise(allowed);
    Save();
}

void Preferences::Save() {
    saveManager->MarkToSave(Chunks::PREFERENCES, true);
}

}  // namespace ossmark
