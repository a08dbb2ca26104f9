#pragma once

#include <filesystem>

namespace engine {

/// Keeps a folder to one process. The system lets go of it however the process ends, and it needs no
/// room on the disk.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws `std::runtime_error` when that fails or it is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

}  // namespace engine
