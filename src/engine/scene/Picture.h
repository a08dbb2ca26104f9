#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Display.h"

namespace engine {

/// Something to draw, one pixel per design unit. A file's pixels are read only when first drawn.
class Picture {
public:
    /// The shared picture of an asset. A missing file gives an empty picture and one log line that
    /// starts with `missingPictureLog`; the empty name gives an empty picture silently.
    static std::shared_ptr<Picture> load(const std::string& name);

    /// Starts decoding an asset on another thread, for a picture that is about to be drawn.
    static void decodeAhead(const std::string& name);

    /// Frees the large textures that no node holds any more.
    static void releaseUnused();

    Picture(std::string name, std::filesystem::path file, Size size);
    explicit Picture(Image image);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    /// The pixels that its texture holds; an image of no pixels for an empty picture.
    Image readBack() const;

    /// Null for an empty picture.
    const Texture* texture(Display& display);
    bool isLoaded() const { return texture_ != nullptr; }

private:
    std::string name_;
    std::filesystem::path file_;
    Size size_;
    std::optional<Image> image_;
    std::unique_ptr<Texture> texture_;
    bool unreadable_ = false;
};

inline constexpr std::string_view missingPictureLog = "missing picture: ";

}  // namespace engine
