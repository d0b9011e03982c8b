#pragma once

#include <vector>

#include "engine/host/HostEvent.h"

union SDL_Event;

namespace ossmark {

/// Adds what an SDL event means to the engine, if anything. The window is measured in points, the screen in pixels.
void TranslateEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize, std::vector<HostEvent>& events);

}  // namespace ossmark
