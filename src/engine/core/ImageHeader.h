#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// What a picture's file says of itself.
struct ImageHeader {
    const char* format = "";  ///< "PNG", "JPG" or "GIF".
    int width = 0;
    int height = 0;
};

/// Reads the size that a decoder would make room for, without decoding anything. Nothing for bytes that
/// end before it or are no picture, and for more than 4096 pixels a side: they may come from a server.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);

}  // namespace engine
