#pragma once

#include <optional>

#include "engine/scene/Input.h"
#include "engine/sdl/Window.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

/// What a key, typed text or a composition is to the text being edited; nothing for another event. The text
/// of a long composition is freed.
std::optional<TextEvent> textEventOf(const SDL_Event& event);

/// Turns one of SDL's events into the engine's input or life cycle. False when it ends the program.
bool handleEvent(const SDL_Event& event, const Window& window, Engine& engine);

}  // namespace engine::sdl
