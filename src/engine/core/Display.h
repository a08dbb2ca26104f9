#pragma once

#include <memory>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

namespace engine {

/// Pixels that a display can draw. It must not outlive the display that made it.
class Texture {
public:
    virtual ~Texture() = default;
};

/// Where frames are drawn. Its rectangles are in pixels from the picture's top-left corner.
class Display {
public:
    virtual ~Display() = default;

    /// The size that the game lays itself out for. It never changes.
    virtual Size frameSize() const = 0;

    /// The pixels that the picture covers now; it has the frame's shape and follows the window.
    virtual Size outputSize() const = 0;

    /// Null when the display cannot hold the image.
    virtual std::unique_ptr<Texture> createTexture(const Image& image) = 0;

    /// Replaces the texture's pixels from `corner` on. What has been drawn with it stays as it was.
    virtual void updateTexture(Texture& texture, Point corner, const Image& image) = 0;

    /// Starts a frame, all black.
    virtual void beginFrame() = 0;
    virtual void setClip(Rect clip) = 0;
    virtual void draw(const Texture& texture, Rect source, Rect target, Color tint) = 0;
    virtual void fill(Rect target, Color color) = 0;

    /// What has been drawn since `beginFrame`.
    virtual std::optional<Image> readPixels() = 0;
    virtual void present() = 0;
};

/// Bits per channel and buffer that an application asks of its display.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

}  // namespace engine
