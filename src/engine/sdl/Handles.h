/*
 * Gives SDL's objects and its allocated text a single owner that releases them, and fixes the
 * pixel layout and the rounding shared by the code that draws.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/Geometry.h"

namespace engine::sdl {

// The pointer's type picks the overload, so one deleter serves all these handles. The `char` one
// is for text that SDL allocated, which must go back through `SDL_free`.
struct Release {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

/// Owns one of SDL's objects.
template <class T>
using Handle = std::unique_ptr<T, Release>;

/// The layout of `Color` in memory.
inline constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_RGBA32;
inline constexpr int bytesPerPixel = 4;

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
inline SDL_Rect rounded(Rect rect) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)};
}

}  // namespace engine::sdl
