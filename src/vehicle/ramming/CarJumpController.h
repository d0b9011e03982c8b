#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

namespace ossmark {

class CarEngine;
class CarProvider;

/// Tells when the current car lands from a jump.
class CarJumpController final : public Component {
public:
    static void Describe(Type<CarJumpController>& type);
    void Construct(CarProvider& provider) { carProvider = &provider; }

    BoundEvent<> OnJumpEnd;

    /// Seconds in the air that make a jump.
    float inAirToJump = 0.2f;

private:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;

    CarProvider* carProvider = nullptr;
    Ref<CarEngine> engine;
    double jumpStartTime = 0;
    bool inAir = false;
};

}  // namespace ossmark
