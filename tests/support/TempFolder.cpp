/*
 * Makes a uniquely named folder under the system's temporary path, and removes it with its
 * contents when the object goes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testing_support {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tessaroune-XXXXXX";
    // mkdtemp writes the final name over the X's, in place.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Takes the error that would otherwise be thrown from a destructor.
    std::error_code ignored;
    remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::filesystem::path& name, std::string_view bytes) const {
    std::filesystem::path file = path_ / name;
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace testing_support
