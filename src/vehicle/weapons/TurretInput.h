#pragma once

#include "foundation/input/InputReceivers.h"

namespace ossmark {

class Preferences;

/// What the player asks of a turret.
class TurretInput : public Component, public IInputAim, public IInputShoot {
public:
    void Construct(Preferences& preferences) { this->preferences = &preferences; }

    void Aim(const InputContext& context) override;
    void Shoot(const InputContext& context) override;

    /// Whether it fires by itself at enemies in range, by the control scheme.
    [[nodiscard]] bool IsAutoFire() const;

protected:
    Vec2 aimDirection{0, 1};

    /// The aim stick is deflected.
    bool isInput = false;

    /// The game time at which the fire button was last pressed.
    double inputStart = 0;

private:
    bool isAutoFire = false;
    Preferences* preferences = nullptr;
};

}  // namespace ossmark
