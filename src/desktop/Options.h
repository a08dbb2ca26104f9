#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Geometry.h"

namespace desktop {

/// The command line, with the defaults filled in.
struct Options {
    std::filesystem::path assets;
    std::filesystem::path dataFolder;
    std::filesystem::path configFile;
    std::optional<engine::Size> frameSize;
};

/// Nothing when the command line only asked for the help or the version, which has been printed.
/// Throws `std::runtime_error` for a bad option and for missing assets.
std::optional<Options> readOptions(int argc, char** argv);

}  // namespace desktop
