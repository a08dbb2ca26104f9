/*
 * Draws the game's picture through an SDL renderer, on a window or on a surface in memory. A frame
 * runs from `beginFrame`, which clears the output and places the picture, through clips, draws and
 * fills in picture pixels, to `present`. The placement is worked out from the current output size,
 * so it follows a resized window. Textures remember whether they are opaque, which lets `draw`
 * skip blending.
 */
#include "engine/sdl/RendererDisplay.h"

#include <climits>
#include <stdexcept>

#include "engine/sdl/OffscreenDisplay.h"

namespace engine::sdl {
namespace {

struct RendererTexture : Texture {
    Handle<SDL_Texture> handle;
    bool opaque = false;
};

bool isOpaque(const Image& image) {
    return std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == white.a; });
}

}  // namespace

// A failed renderer may be passed in as null and is reported here. The surface is declared before
// the renderer in the class, so it is destroyed after the renderer that draws on it.
RendererDisplay::RendererDisplay(Size frameSize, Handle<SDL_Renderer> renderer, Handle<SDL_Surface> surface)
    : frameSize_(frameSize), surface_(std::move(surface)), renderer_(std::move(renderer)) {
    if (!renderer_) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

SDL_Rect RendererDisplay::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // The smaller ratio makes the whole picture fit. A 720 x 1280 frame in a 1440 x 1280 output
    // has ratios 2 and 1, so it keeps its size and starts at x = 360.
    const float scale = std::min(static_cast<float>(width) / frameSize_.width,
                                 static_cast<float>(height) / frameSize_.height);
    const SDL_Rect picture = rounded({0, 0, frameSize_.width * scale, frameSize_.height * scale});
    // An output without area still gives a picture of one pixel, so sizes taken from it are never
    // zero.
    return {(width - picture.w) / 2, (height - picture.h) / 2, std::max(picture.w, 1),
            std::max(picture.h, 1)};
}

Size RendererDisplay::outputSize() const {
    const SDL_Rect picture = viewport();
    return {static_cast<float>(picture.w), static_cast<float>(picture.h)};
}

std::unique_ptr<Texture> RendererDisplay::createTexture(const Image& image) {
    auto texture = std::make_unique<RendererTexture>();
    texture->handle.reset(
        SDL_CreateTexture(renderer_.get(), pixelFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture->handle || SDL_UpdateTexture(texture->handle.get(), nullptr, image.pixels.data(),
                                              image.width * bytesPerPixel) != 0) {
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    texture->opaque = isOpaque(image);
    return texture;
}

// The texture must come from `createTexture`, as the cast is unchecked. An opaque patch does not
// make a translucent texture opaque again, since the rest of it is not looked at; that costs only
// some blending.
void RendererDisplay::updateTexture(Texture& texture, Point corner, const Image& image) {
    auto& own = static_cast<RendererTexture&>(texture);
    const SDL_Rect area = rounded({corner.x, corner.y, image.size().width, image.size().height});
    SDL_UpdateTexture(own.handle.get(), &area, image.pixels.data(), image.width * bytesPerPixel);
    own.opaque = own.opaque && isOpaque(image);
}

void RendererDisplay::beginFrame() {
    // The last frame's clip would otherwise still apply to this one.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), black.r, black.g, black.b, black.a);
    SDL_RenderClear(renderer_.get());
    const SDL_Rect picture = viewport();
    // Set after the clear, which blackens the bars too. From here on, coordinates count from the
    // picture's corner.
    SDL_RenderSetViewport(renderer_.get(), &picture);
}

void RendererDisplay::setClip(Rect clip) {
    const SDL_Rect pixels = rounded(clip);
    SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

void RendererDisplay::draw(const Texture& texture, Rect source, Rect target, Color tint) {
    const auto& own = static_cast<const RendererTexture&>(texture);
    // Copying gives the same result as blending when nothing is translucent, and is cheaper. Blend
    // mode and tint stay with the texture, so they are set anew for each draw.
    SDL_SetTextureBlendMode(own.handle.get(),
                            own.opaque && tint.a == white.a ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(own.handle.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(own.handle.get(), tint.a);
    const SDL_Rect from = rounded(source);
    const SDL_Rect to = rounded(target);
    SDL_RenderCopy(renderer_.get(), own.handle.get(), &from, &to);
    countDraw();
}

void RendererDisplay::countDraw() {
    // Fills count as well as textures: the 256th call hands over the batch and counting starts
    // again.
    if (++queuedDraws_ < drawsPerBatch) return;
    SDL_RenderFlush(renderer_.get());
    queuedDraws_ = 0;
}

void RendererDisplay::fill(Rect target, Color color) {
    const SDL_Rect pixels = rounded(target);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_.get(), &pixels);
    countDraw();
}

// Call it before `present`, after which the contents of the back buffer are undefined.
std::optional<Image> RendererDisplay::readPixels() {
    const SDL_Rect picture = viewport();
    Image image(picture.w, picture.h);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, pixelFormat, image.pixels.data(),
                             image.width * bytesPerPixel) != 0) {
        return std::nullopt;
    }
    // The alpha left in the render target is no part of what the player sees, so the copy is made
    // fully opaque.
    for (Color& pixel : image.pixels) pixel.a = white.a;
    return image;
}

void RendererDisplay::present() {
    SDL_RenderPresent(renderer_.get());
    // Presenting has already handed over whatever was queued.
    queuedDraws_ = 0;
}

}  // namespace engine::sdl

namespace engine {

std::unique_ptr<Display> createOffscreenDisplay(Size frameSize) {
    sdl::Handle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(frameSize.width), static_cast<int>(frameSize.height),
        sdl::bytesPerPixel * CHAR_BIT, sdl::pixelFormat));
    // Without a surface no renderer is made, and the constructor of the display throws.
    sdl::Handle<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    return std::make_unique<sdl::RendererDisplay>(frameSize, std::move(renderer), std::move(surface));
}

}  // namespace engine
