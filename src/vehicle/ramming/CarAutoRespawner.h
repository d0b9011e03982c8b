#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class CarEngine;

/// Rights a car that lies on its roof.
class CarAutoRespawner final : public Component {
public:
    static void Describe(Type<CarAutoRespawner>& type);

    float respawnDelay = 2;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
    Routine RightCar();

    Ref<CarEngine> engine;
    RoutineId respawnRoutine = 0;
};

}  // namespace ossmark
