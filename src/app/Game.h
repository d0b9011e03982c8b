#pragma once

#include "engine/scene/World.h"
#include "foundation/BuildSettings.h"

namespace ossmark {

/// The whole game on a host: the engine's systems, and the project's services ready for a first scene.
class Game {
public:
    Game(Host& host, BuildSettings settings);

    /// From the boot scene until the application quits. False when the quit's save left progress unwritten.
    [[nodiscard]] bool Run();

    BuildSettings settings;
    World world;
};

}  // namespace ossmark
