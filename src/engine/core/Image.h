#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Pixels in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill = {0, 0, 0, 0})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Decodes a PNG, JPEG or GIF, told apart by content. Nothing for other bytes, or for a picture of
/// more than 4096 pixels a side: the bytes may come from a server.
std::optional<Image> decodeImage(std::string_view bytes);

bool savePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
