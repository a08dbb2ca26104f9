#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Current.h"

namespace engine {

/// Finds the assets. A name is looked for in the assets' root and then in each search path; an
/// absolute name stands for itself.
class Files : public Current<Files> {
public:
    /// Without a writable folder its path is empty.
    Files(const std::filesystem::path& assets, const std::filesystem::path& writable);

    /// `folder` is relative to the assets' root.
    void addSearchPath(const std::filesystem::path& folder);

    std::optional<std::filesystem::path> find(const std::string& name) const;
    bool exists(const std::string& name) const { return find(name).has_value(); }

    /// The whole file; empty when it cannot be read.
    std::string read(const std::string& name) const;

    /// The folder of the player's own files, ending in a slash.
    const std::string& writablePath() const { return writablePath_; }

private:
    std::vector<std::filesystem::path> searchPaths_;
    std::string writablePath_;
};

inline Files& files() {
    return Files::current();
}

/// The bytes of a file anywhere; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

}  // namespace engine
