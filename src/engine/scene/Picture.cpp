/*
 * Finds pictures, measures them and turns them into textures as late as possible. `load` reads
 * just enough to learn the size and shares one picture per name through the cache. `texture`
 * decodes at the first drawing, or takes the image that `decodeAhead` has prepared on another
 * thread. `releaseUnused` drops large textures but keeps their pictures, so that `texture` can
 * build them again.
 */
#include "engine/scene/Picture.h"

#include <array>
#include <fstream>
#include <future>
#include <map>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/ImageHeader.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace engine {
namespace {

/// Above this many pixels a texture is worth reading again when it is next needed.
constexpr float largePixelCount = 256 * 256;

// Pictures are kept by asset name, but images decoded ahead by file path, which is what `texture`
// looks them up with.
struct PictureCache : Singleton<PictureCache> {
    std::unordered_map<std::string, std::shared_ptr<Picture>> byName;
    std::map<std::filesystem::path, std::future<Image>> decodedAhead;
};

Image decodeFile(const std::filesystem::path& file) {
    return decodeImage(readFile(file).value_or("")).value_or(Image());
}

/// Nearly every picture states its size in its first bytes.
std::optional<Size> measure(const std::filesystem::path& file) {
    std::array<char, 512> start{};
    const auto count = std::ifstream(file, std::ios::binary).read(start.data(), start.size()).gcount();
    auto header = readImageHeader({start.data(), static_cast<std::size_t>(count)});
    // The size may lie beyond the first 512 bytes, so the whole file is tried before giving up.
    if (!header) header = readImageHeader(readFile(file).value_or(""));
    if (!header) return std::nullopt;
    return Size{static_cast<float>(header->width), static_cast<float>(header->height)};
}

/// Filtering blends a pixel with its invisible neighbours, which would give light shapes a dark rim.
/// Lends each invisible pixel the colour of a visible one beside it.
void colourInvisibleEdges(Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Color& pixel = image.at(x, y);
            if (pixel.a != 0) continue;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, image.height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, image.width - 1); ++nx) {
                    const Color other = image.at(nx, ny);
                    // The alpha stays 0, so a pixel that was lent a colour never passes it on, and
                    // the colour spreads by one pixel only. Among several visible neighbours the
                    // last one visited wins.
                    if (other.a != 0) pixel = {other.r, other.g, other.b, 0};
                }
            }
        }
    }
}

Image readyForFiltering(Image image) {
    colourInvisibleEdges(image);
    return image;
}

void logMissing(const std::string& name) {
    log("%s%s", std::string(missingPictureLog).c_str(), name.c_str());
}

}  // namespace

std::shared_ptr<Picture> Picture::load(const std::string& name) {
    // A reference to the slot itself, filled below. Missing files are stored too, so a second
    // request for the name neither searches nor logs again.
    auto& picture = PictureCache::getInstance().byName[name];
    if (picture) return picture;

    const auto file = files().find(name);
    const auto size = file ? measure(*file) : std::nullopt;
    if (!size && !name.empty()) logMissing(name);
    picture = std::make_shared<Picture>(name, file.value_or(""), size.value_or(Size{}));
    return picture;
}

void Picture::decodeAhead(const std::string& name) {
    const auto file = files().find(name);
    if (!file) return;
    // The thread gets its own copy of the path, as `file` is gone once this returns.
    PictureCache::getInstance().decodedAhead[*file] =
        std::async(std::launch::async, [path = *file] { return readyForFiltering(decodeFile(path)); });
}

void Picture::releaseUnused() {
    for (const auto& [name, picture] : PictureCache::getInstance().byName) {
        // A count of 1 means that only the cache holds the picture. A picture of 256 x 256 keeps
        // its texture, one of 257 x 256 loses it.
        if (picture.use_count() == 1 && picture->size_.width * picture->size_.height > largePixelCount) {
            picture->texture_.reset();
        }
    }
}

Picture::Picture(std::string name, std::filesystem::path file, Size size)
    : name_(std::move(name)), file_(std::move(file)), size_(size) {}

// `size_` is declared before `image_`, so it is read before the image is moved away.
Picture::Picture(Image image) : size_(image.size()), image_(std::move(image)) {}

Image Picture::readBack() const {
    if (image_) return *image_;
    return size_.isEmpty() ? Image() : decodeFile(file_);
}

const Texture* Picture::texture(Display& display) {
    // `unreadable_` saves a broken file from being read and logged again at each drawing.
    if (texture_ || unreadable_ || size_.isEmpty()) return texture_.get();

    // Taking the entry out frees the decoded pixels once the texture is made. `get` waits if the
    // thread is still decoding.
    auto ahead = PictureCache::getInstance().decodedAhead.extract(file_);
    const Image image = ahead ? ahead.mapped().get() : readyForFiltering(readBack());
    if (!image.pixels.empty()) texture_ = display.createTexture(image);
    unreadable_ = !texture_;
    if (unreadable_) logMissing(name_);
    return texture_.get();
}

}  // namespace engine
