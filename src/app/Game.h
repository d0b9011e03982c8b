#pragma once

#include "engine/scene/World.h"
#include "foundation/BuildSettings.h"

namespace ossmark {

/// The whole game on a host: the engine's systems, and then the project's services ready for a first scene.
class Game {
public:
    /// The engine's systems, which open the sound device; nothing of the data folder is read yet.
    Game(Host& host, BuildSettings settings);

    /// The project's services, which read the save and what else is kept.
    void OpenProject();

    /// From the boot scene until the application quits. False when the quit's save left progress unwritten.
    [[nodiscard]] bool Run();

    BuildSettings settings;
    World world;
};

}  // namespace ossmark
