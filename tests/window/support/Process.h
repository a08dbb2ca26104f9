#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace testing_support {

/// Asks until `done` is true. Throws `std::runtime_error`, naming what it waited for, when that takes
/// longer than even a very busy machine explains.
void waitFor(const std::string& what, const std::function<bool()>& done);

/// Changes to this process's environment. A variable without a value is removed.
using Environment = std::map<std::string, std::optional<std::string>>;

/// Another program, working in an empty folder of its own. It is killed with the object.
class Process {
public:
    explicit Process(std::vector<std::string> command, const Environment& environment = {});
    ~Process();

    pid_t id() const { return id_; }
    bool hasEnded();

    /// Waits for the end. A signal that ended it gives 128 and its number, as in a shell.
    int exitStatus();

    /// Sends SIGTERM and gives the exit status.
    int terminate();

    /// What it has written so far, to stdout and to stderr.
    std::string output() const;
    std::string errors() const;

private:
    std::string name_;
    TempFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace testing_support
