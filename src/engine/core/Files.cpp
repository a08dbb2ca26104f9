/*
 * Looks up asset names in an ordered list of folders and reads whole files.
 */
#include "engine/core/Files.h"

#include <fstream>

namespace engine {

Files::Files(const std::filesystem::path& assets, const std::filesystem::path& writable)
    : searchPaths_{assets},
      writablePath_(writable.empty() ? "" : (std::filesystem::absolute(writable) / "").string()) {}

void Files::addSearchPath(const std::filesystem::path& folder) {
    searchPaths_.push_back(searchPaths_.front() / folder);
}

std::optional<std::filesystem::path> Files::find(const std::string& name) const {
    // The first match wins, so a file in the root hides its namesakes in later folders.
    for (const auto& folder : searchPaths_) {
        std::error_code ignored;
        if (auto file = folder / name; is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::string Files::read(const std::string& name) const {
    const auto file = find(name);
    return file ? readFile(*file).value_or("") : "";
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Fewer bytes than the size promised count as a failure; an empty file gives an empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
