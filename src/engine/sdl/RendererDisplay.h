#pragma once

#include "engine/core/Display.h"
#include "engine/sdl/Handles.h"

namespace engine::sdl {

/// Draws through an SDL renderer, with the picture letterboxed in the renderer's output.
class RendererDisplay : public Display {
public:
    /// `surface` is what a software renderer draws on; a window's renderer has none.
    RendererDisplay(Size frameSize, Handle<SDL_Renderer> renderer, Handle<SDL_Surface> surface = nullptr);

    /// Where the picture lies in the renderer's output, in pixels.
    SDL_Rect viewport() const;

    Size frameSize() const override { return frameSize_; }
    Size outputSize() const override;
    std::unique_ptr<Texture> createTexture(const Image& image) override;
    void updateTexture(Texture& texture, Point corner, const Image& image) override;
    void beginFrame() override;
    void setClip(Rect clip) override;
    void draw(const Texture& texture, Rect source, Rect target, Color tint) override;
    void fill(Rect target, Color color) override;
    std::optional<Image> readPixels() override;
    void present() override;

private:
    /// SDL queues draws in buffers that grow to fit the busiest frame so far and never shrink. Handing
    /// them over in batches keeps those buffers at one size, whatever the screens drawn since launch.
    static constexpr int drawsPerBatch = 256;

    void countDraw();

    int queuedDraws_ = 0;
    Size frameSize_;
    Handle<SDL_Surface> surface_;
    Handle<SDL_Renderer> renderer_;
};

}  // namespace engine::sdl
