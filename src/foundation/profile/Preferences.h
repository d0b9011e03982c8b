/*
 * Holds the player's switches with their starting values, and lets other code follow them through
 * events. Construct must run before a setter is used, since the setters need the save manager and
 * one of them the overlay.
 */
#pragma once

#include "base/Event.h"
#include "foundation/save/ISaveable.h"

namespace ossmark {

class FrameRateOverlay;
class SaveManager;

enum class ControlScheme { Combined, AutoFire, Manual, AutoFireSpecial };
// Repeats the members above, so a new scheme belongs in both lists.
OSSMARK_ENUM(ControlScheme, Combined, AutoFire, Manual, AutoFireSpecial)

/// The player's switches. Every change is saved at once; the two about the controls last for one run only.
class Preferences final : public ISaveable {
public:
    void Construct(FrameRateOverlay& fpsOverlay, SaveManager& saveManager);

    [[nodiscard]] ControlScheme CurrentScheme() const { return currentScheme; }
    [[nodiscard]] bool LockDpad() const { return lockDPad; }
    [[nodiscard]] bool ShowFPSCounter() const { return showFPSCounter; }
    [[nodiscard]] bool ShowDebugOverlay() const { return showDebugOverlay; }
    [[nodiscard]] bool AllowNotifications() const { return allowNotifications; }

    void SetCurrentScheme(ControlScheme scheme);
    void SetLockDpad(bool locked);
    void SetShowFPSCounter(bool shown);
    void SetShowDebugOverlay(bool shown);
    void SetAllowNotifications(bool allowed);

    [[nodiscard]] Chunks Type() const override { return Chunks::PREFERENCES; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    // Uses the setter to hide the overlay itself as well as clear the flag, and to get the chunk
    // saved. The other switches keep their initial values.
    void FirstLaunch() override { SetShowFPSCounter(false); }

    // Raised for the scheme and for the pad lock alike, without telling which of them changed.
    Event<> OnControlSchemeChanged;
    Event<> OnCheatOverlayChanged;
    Event<bool> OnAllowNotificationsChanged;

private:
    void Save();

    // Write leaves out this and the pad lock, so each run begins with the values given here.
    ControlScheme currentScheme = ControlScheme::AutoFireSpecial;
    bool lockDPad = false;
    bool showFPSCounter = false;
    bool showDebugOverlay = false;
    bool allowNotifications = true;
    FrameRateOverlay* fpsOverlay = nullptr;
    SaveManager* saveManager = nullptr;
};

}  // namespace ossmark
