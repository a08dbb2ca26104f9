#pragma once

#include "engine/sdl/Window.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

/// Turns one of SDL's events into the engine's input or life cycle. False when it ends the program.
bool handleEvent(const SDL_Event& event, const Window& window, Engine& engine);

}  // namespace engine::sdl
