#include "engine/core/ImageHeader.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::uint32_t longestSide = 4096;

/// The numbers in a file. Beyond its end they are 0.
struct Bytes {
    std::string_view all;

    std::uint32_t byte(std::size_t at) const {
        return at < all.size() ? static_cast<std::uint8_t>(all[at]) : 0;
    }
    std::uint32_t big16(std::size_t at) const { return byte(at) << 8U | byte(at + 1); }
    std::uint32_t big32(std::size_t at) const { return big16(at) << 16U | big16(at + 2); }
    std::uint32_t little16(std::size_t at) const { return byte(at + 1) << 8U | byte(at); }

    /// `end` is where the two sides have been read up to.
    std::optional<ImageHeader> header(const char* format, std::uint32_t width, std::uint32_t height,
                                      std::size_t end) const {
        if (end > all.size() || width > longestSide || height > longestSide) return std::nullopt;
        return ImageHeader{format, static_cast<int>(width), static_cast<int>(height)};
    }
};

std::optional<ImageHeader> readPng(const Bytes& file) {
    constexpr std::size_t sidesAt = 16;
    constexpr std::uint32_t headerChunk = 0x49484452;  // "IHDR"
    if (file.big32(sidesAt - 4) != headerChunk) return std::nullopt;
    return file.header("PNG", file.big32(sidesAt), file.big32(sidesAt + 4), sidesAt + 8);
}

/// The size stands in the start-of-frame segment: markers C0 to CF, but for C4, C8 and CC.
std::optional<ImageHeader> readJpeg(const Bytes& file) {
    constexpr std::uint32_t fill = 0xFF;
    for (std::size_t at = 2; file.byte(at) == fill; at += 2 + file.big16(at + 2)) {
        while (file.byte(at + 1) == fill) ++at;
        const std::uint32_t marker = file.byte(at + 1);
        if (marker >> 4U == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return file.header("JPG", file.big16(at + 7), file.big16(at + 5), at + 9);
        }
        // Taking a length from a marker that has none would skip what the decoder reads.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9)) break;
    }
    return std::nullopt;
}

/// The first frame has a size of its own, which may exceed the one that the file starts with.
std::optional<ImageHeader> readGif(const Bytes& file) {
    constexpr std::size_t flagsAt = 10;
    constexpr std::size_t paletteAt = 13;
    constexpr std::uint32_t extension = '!';
    constexpr std::uint32_t frame = ',';

    const std::uint32_t flags = file.byte(flagsAt);
    const std::size_t paletteColors = (flags & 0x80U) != 0 ? 2U << (flags & 7U) : 0;
    std::size_t at = paletteAt + 3 * paletteColors;
    while (file.byte(at) == extension) {
        // Its kind, then blocks that each start with their length, up to an empty one.
        at += 2;
        while (file.byte(at) != 0) at += 1 + file.byte(at);
        ++at;
    }
    if (file.byte(at) != frame) return std::nullopt;
    return file.header("GIF", file.little16(at + 5), file.little16(at + 7), at + 9);
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return readPng({bytes});
    if (bytes.starts_with("\xFF\xD8")) return readJpeg({bytes});
    if (bytes.starts_with("GIF8")) return readGif({bytes});
    return std::nullopt;
}

}  // namespace engine
