/*
 * Takes the write permissions from a folder and its direct entries, drops the thread's power to
 * override them, and puts both back in the destructor. As that power belongs to a thread, the
 * object must end on the thread that made it.
 */
#include "support/ReadOnly.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

/// Root writes anything while this capability is in force. It is the calling thread's own.
constexpr unsigned overrideBit = 1U << CAP_DAC_OVERRIDE;

struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
};

Capabilities capabilities() {
    Capabilities now;
    if (syscall(SYS_capget, &now.header, now.data.data()) != 0)
        throw std::runtime_error("cannot read this thread's capabilities");
    return now;
}

void setOverride(bool inForce) {
    // capset replaces whole sets, so start from the current ones. The permitted set stays as it
    // is, which is what allows the bit to be raised again.
    Capabilities changed = capabilities();
    changed.data[0].effective =
        inForce ? changed.data[0].effective | overrideBit : changed.data[0].effective & ~overrideBit;
    if (syscall(SYS_capset, &changed.header, changed.data.data()) != 0)
        throw std::runtime_error("cannot change this thread's capabilities");
}

}  // namespace

ReadOnly::ReadOnly(const fs::path& folder) {
    constexpr auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const auto& entry : fs::directory_iterator(folder))
        before_.emplace_back(entry.path(), entry.status().permissions());
    before_.emplace_back(folder, fs::status(folder).permissions());
    // All permissions are noted before the first change; 0644, for example, becomes 0444.
    for (const auto& [path, permissions] : before_) fs::permissions(path, permissions & ~writable);

    // Noted so that the destructor does not give the thread a power it never had.
    overrodePermissions_ = (capabilities().data[0].effective & overrideBit) != 0;
    if (overrodePermissions_) setOverride(false);
}

ReadOnly::~ReadOnly() {
    if (overrodePermissions_) setOverride(true);
    for (const auto& [path, permissions] : before_) fs::permissions(path, permissions);
}

}  // namespace testing_support
