/*
 * Opens the window at a size that suits the display and converts between its units and the
 * picture's pixels. The renderer's display decides where the picture lies, and the conversions ask
 * it each time, so they stay right after a resize.
 */
#include "engine/sdl/Window.h"

#include <stdexcept>

namespace engine::sdl {
namespace {

constexpr Size portraitShape{9, 16};

/// Of the usable area; the rest is for the title bar and the borders.
constexpr float displayShare = 0.9F;

/// How often `size` fits the part of the first display that windows may use.
float timesFitting(Size size) {
    // These bounds remain in use when SDL cannot tell the real ones.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    return std::min(static_cast<float>(usable.w) / size.width, static_cast<float>(usable.h) / size.height);
}

Handle<SDL_Window> open(const std::string& title, Size frameSize, const SurfaceFormat& format) {
    // SDL reads these attributes when it creates a window for OpenGL, so they must be set before
    // that.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);

    // A frame is shrunk to fit but never enlarged. With 1280 x 800 usable, a 720 x 1280 frame fits
    // 0.625 times, which the margin makes 0.5625: a window of 405 x 720.
    const float scale = std::min(1.0F, timesFitting(frameSize) * displayShare);
    Handle<SDL_Window> window(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(frameSize.width * scale), static_cast<int>(frameSize.height * scale),
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return window;
}

}  // namespace

Size Window::portraitSize() {
    // Whole multiples keep the shape exact. A usable area of 1920 x 1040 fits it 65 times, 58
    // after the margin, which gives 522 x 928.
    const float times = std::max(1.0F, std::floor(timesFitting(portraitShape) * displayShare));
    return {portraitShape.width * times, portraitShape.height * times};
}

// The renderer may have to make the window anew, so it is shown only afterwards.
Window::Window(const std::string& title, Size frameSize, const SurfaceFormat& format)
    : window_(open(title, frameSize, format)),
      display_(frameSize,
               Handle<SDL_Renderer>(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC))) {
    SDL_ShowWindow(window_.get());
}

Transform Window::pictureToWindow() const {
    int units = 1;
    int pixels = 1;
    SDL_GetWindowSize(window_.get(), &units, nullptr);
    SDL_GetWindowSizeInPixels(window_.get(), &pixels, nullptr);
    // Window units per pixel: 800 units over 1600 pixels give 0.5. A picture starting at pixel 200
    // then starts at unit 100, and its pixel 100 lies at unit 150.
    const float scale = static_cast<float>(units) / static_cast<float>(std::max(pixels, 1));
    const SDL_Rect picture = display_.viewport();
    return {{scale, scale}, Point{static_cast<float>(picture.x), static_cast<float>(picture.y)} * scale};
}

Point Window::toPicture(int x, int y) const {
    return pictureToWindow().revert({static_cast<float>(x), static_cast<float>(y)});
}

SDL_Rect Window::toWindow(Rect inPicture) const {
    return rounded(pictureToWindow().apply(inPicture));
}

}  // namespace engine::sdl
