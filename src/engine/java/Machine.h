#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

namespace engine::java {

/// The libjvm of the JDK that the program was built with.
std::filesystem::path builtInLibrary();

struct MachineOptions {
    std::filesystem::path library = builtInLibrary();
    std::filesystem::path classPath = {};
    /// Loaded with the machine, so that the first call does not pay for it. Written with slashes.
    std::string mainClass = {};
    std::map<std::string, std::string> properties = {};
    std::vector<std::string> extraFlags = {};
};

/// A small JVM inside this process. Java can be reached for as long as this object lives.
///
/// It starts on a thread of its own while the caller goes on, and the first call into Java waits for it.
/// When it cannot start, one log line says why and every call gives its neutral result.
///
/// A process can start only one JVM, which runs until the exit. A later `Machine` takes that one over, and of
/// its options only the properties apply.
class Machine {
public:
    explicit Machine(MachineOptions options);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;
    ~Machine();

    /// Waits for the start. False when it failed.
    bool isRunning();

private:
    std::future<std::string> failure_;
    bool running_ = false;
};

}  // namespace engine::java
