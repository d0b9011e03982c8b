#pragma once

#include <optional>

#include "engine/math/Math.h"

struct SDL_Window;

namespace ossmark {

/// The size that the X server gives the window. SDL takes a request to fill the screen for granted at once, so its
/// own idea of the size is the screen's even where no window manager carries the request out. None when the window
/// is not on X.
std::optional<glm::ivec2> X11WindowSize(SDL_Window* window);

/// False where the window is on X and no window manager runs there that can let a window fill the screen.
bool MayFillScreen(SDL_Window* window);

}  // namespace ossmark
