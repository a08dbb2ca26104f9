#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace testing_support {

/// While it lives, a folder and the files in it can be read but not written by this thread, as they are
/// for a player who may not write there. Root is held to the permissions too.
class ReadOnly {
public:
    explicit ReadOnly(const std::filesystem::path& folder);
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly();

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> before_;
    bool overrodePermissions_ = false;
};

}  // namespace testing_support
