/*
 * Converts between encoded image files and `Image` by way of SDL surfaces that borrow the image's
 * pixels.
 */
#include <SDL_image.h>

#include <climits>

#include "engine/core/Image.h"
#include "engine/core/ImageHeader.h"
#include "engine/sdl/Handles.h"

namespace engine {
namespace {

/// A surface over the image's own pixels.
sdl::Handle<SDL_Surface> viewOf(const Image& image) {
    // SDL neither copies nor frees these pixels, so the image must outlive the surface. A row of
    // 10 pixels takes 40 bytes.
    return sdl::Handle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(image.pixels.data()), image.width, image.height, sdl::bytesPerPixel * CHAR_BIT,
        image.width * sdl::bytesPerPixel, sdl::pixelFormat));
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
    const auto header = readImageHeader(bytes);
    // SDL takes the length as an `int`, so longer input is refused before the cast.
    if (!header || bytes.size() > INT_MAX) return std::nullopt;
    // The argument 1 makes the loader close the stream, even when decoding fails.
    const sdl::Handle<SDL_Surface> decoded(IMG_LoadTyped_RW(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, header->format));
    if (!decoded || decoded->w != header->width || decoded->h != header->height) return std::nullopt;

    Image image(decoded->w, decoded->h);
    // Without blending, the blit converts the format and copies alpha as it is, instead of mixing
    // the colours with the new image's pixels.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(image).get(), nullptr) != 0) return std::nullopt;
    return image;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    const auto surface = viewOf(image);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
