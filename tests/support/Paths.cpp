/*
 * Returns two folders fixed at compile time by macros.
 */
#include "support/Paths.h"

namespace testing_support {

std::filesystem::path buildFolder() {
    return BUILD_DIR;
}

std::filesystem::path sourceFolder() {
    return SOURCE_DIR;
}

}  // namespace testing_support
