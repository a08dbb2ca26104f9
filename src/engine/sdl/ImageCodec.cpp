#include <SDL_image.h>

#include <climits>

#include "engine/core/Image.h"
#include "engine/sdl/Handles.h"

namespace engine {
namespace {

constexpr std::uint32_t longestSide = 4096;

struct Header {
    const char* type;
    std::uint32_t width;
    std::uint32_t height;
};

/// The kind and size that a picture claims, read without decoding it.
std::optional<Header> readHeader(std::string_view bytes) {
    const auto byte = [&](std::size_t at) -> std::uint32_t {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
    };
    const auto big16 = [&](std::size_t at) { return byte(at) << 8U | byte(at + 1); };
    const auto big32 = [&](std::size_t at) { return big16(at) << 16U | big16(at + 2); };
    const auto little16 = [&](std::size_t at) { return byte(at + 1) << 8U | byte(at); };

    if (bytes.starts_with("\x89PNG")) return Header{"PNG", big32(16), big32(20)};
    if (bytes.starts_with("GIF8")) return Header{"GIF", little16(6), little16(8)};
    if (bytes.starts_with("\xFF\xD8")) {
        // The size stands in the start-of-frame segment: markers C0 to CF, but for C4, C8 and CC.
        for (std::size_t at = 2; byte(at) == 0xFF; at += 2 + big16(at + 2)) {
            const std::uint32_t marker = byte(at + 1);
            if (marker >> 4U == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                return Header{"JPG", big16(at + 7), big16(at + 5)};
            }
        }
    }
    return std::nullopt;
}

/// A surface over the image's own pixels.
sdl::Handle<SDL_Surface> viewOf(const Image& image) {
    return sdl::Handle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(image.pixels.data()), image.width, image.height, sdl::bytesPerPixel * CHAR_BIT,
        image.width * sdl::bytesPerPixel, sdl::pixelFormat));
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes) {
    const auto header = readHeader(bytes);
    if (!header || header->width > longestSide || header->height > longestSide || bytes.size() > INT_MAX) {
        return std::nullopt;
    }
    const sdl::Handle<SDL_Surface> decoded(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, header->type));
    if (!decoded || static_cast<std::uint32_t>(std::max(decoded->w, decoded->h)) > longestSide)
        return std::nullopt;

    Image image(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(image).get(), nullptr) != 0) return std::nullopt;
    return image;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    const auto surface = viewOf(image);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
