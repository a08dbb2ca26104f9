#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    // Making it would only say that the link is there.
    if (is_symlink(symlink_status(folder, error)) && !exists(folder, error)) {
        throw std::runtime_error("cannot use the data folder " + folder.string() + ": it links to " +
                                 read_symlink(folder, error).string() + ", which is missing");
    }
    create_directories(folder, error);
    if (!error) {
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ < 0) error.assign(errno, std::generic_category());
    }
    if (error)
        throw std::runtime_error("cannot use the data folder " + folder.string() + ": " + error.message());

    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("another copy of the game is already using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    // Closing alone would leave the lock with a program that another thread is just starting.
    flock(descriptor_, LOCK_UN);
    close(descriptor_);
}

}  // namespace engine
