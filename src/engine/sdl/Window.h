#pragma once

#include <string>

#include "engine/sdl/RendererDisplay.h"

namespace engine::sdl {

/// A resizable window and its display. On a dense screen a window unit covers several pixels.
class Window {
public:
    /// The largest 9:16 size that leaves a margin on the first display.
    static Size portraitSize();

    /// Throws `std::runtime_error` when the window cannot be opened.
    Window(const std::string& title, Size frameSize, const SurfaceFormat& format);

    SDL_Window* handle() const { return window_.get(); }
    Display& display() { return display_; }

    /// Between window units and the pixels of the letterboxed picture.
    Point toPicture(int x, int y) const;
    SDL_Rect toWindow(Rect inPicture) const;

private:
    Transform pictureToWindow() const;

    Handle<SDL_Window> window_;
    RendererDisplay display_;
};

}  // namespace engine::sdl
