#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

/// A turret's heat gauge, from 0 (cold) to 1 (cannot fire).
class Heat final : public Component {
public:
    static void Describe(Type<Heat>& type);

    void Shoot() { heat += heatPerShoot; }
    [[nodiscard]] bool CanShoot() const { return heatPerShoot <= 1 - heat; }

    float coolPerSecond = 0.5f;
    float heatPerShoot = 0.05f;
    float heat = 0;

private:
    void OnFrame(float seconds) override { heat = Clamp01(heat - coolPerSecond * seconds); }
};

}  // namespace ossmark
