#pragma once

#include "engine/inject/Container.h"

namespace ossmark {

/// The root of a mission's template. Binds the mission's own objects and loads the car.
class MissionInstaller final : public Component, public IInitializable {
public:
    void Initialize() override {}
};

}  // namespace ossmark
