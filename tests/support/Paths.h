#pragma once

#include <filesystem>

namespace testing_support {

/// The folder that holds the program and its assets.
std::filesystem::path buildFolder();

/// The root of the repository.
std::filesystem::path sourceFolder();

}  // namespace testing_support
