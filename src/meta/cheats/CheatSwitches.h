#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class CheatManager;
class Preferences;
struct BuildSettings;

/// Hides its object.
class CheatComponent final : public Component {
public:
    void OnFirstFrame() override;
};

/// Hides its object unless the game was started with --cheats.
class CheatsOnly final : public Component {
public:
    void Construct(const BuildSettings& build) { settings = &build; }

private:
    void OnCreate() override;

    const BuildSettings* settings = nullptr;
};

/// Shows its object while the debug overlay's switch is on.
class DebugOverlay final : public Component {
public:
    static inline Event<> OnCheatWin;

    static void Describe(Type<DebugOverlay>& type);
    void Construct(Preferences& preferences);

    /// Can be bound, and does nothing.
    void OnWinClick() {}

private:
    void OnCreate() override { FollowSwitch(); }
    void FollowSwitch();

    const Preferences* playerPreferences = nullptr;
};

/// Keeps all damage from the DamageReceiver beside it while god mode is on.
class GodModeTarget final : public Component {
public:
    void Construct(const CheatManager& cheats);

private:
    void OnCreate() override { FollowSwitch(); }
    void FollowSwitch();

    const CheatManager* cheatManager = nullptr;
};

}  // namespace ossmark
