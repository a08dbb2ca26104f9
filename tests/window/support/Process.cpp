/*
 * Starts other programs and waits for them by polling. A Process runs in its own folder, where its
 * stdout and stderr go to files that output() and errors() read afresh on each call. hasEnded()
 * collects the exit status once and keeps it; exitStatus(), terminate() and the destructor build
 * on that, so a process id is not used after its program has been collected.
 */
#include "window/support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;

// Limits each single wait, not a test as a whole.
constexpr auto patience = 2min;

std::vector<std::string> variablesWith(const Environment& changes) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // Leaves out the variables that are changed or removed, so that none appears twice. For
        // "DISPLAY=:0" the name looked up is "DISPLAY".
        if (!changes.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (value) variables.push_back(name + '=' + *value);
    }
    return variables;
}

/// Each thread's name, and the kernel function that it sleeps in: enough to tell a deadlock from a slow
/// machine.
std::string threadWaits(pid_t program) {
    std::string waits;
    std::error_code error;
    // With an error code, a program that has gone gives an empty list instead of an exception.
    for (const auto& thread :
         std::filesystem::directory_iterator(engine::format("/proc/%d/task", program), error)) {
        const auto read = [&](const char* name) {
            return std::string(engine::trimmed(engine::readFile(thread.path() / name).value_or("?")));
        };
        waits += engine::format("  %s: %s\n", read("comm").c_str(), read("wchan").c_str());
    }
    return waits;
}

// The pointers lead into the strings, which must outlive them and stay unchanged meanwhile.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

void waitFor(const std::string& what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Asks before looking at the clock, so a condition that already holds returns without a pause.
    // Exceptions from done() pass through, which callers use to give up early.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("gave up waiting for " + what);
        std::this_thread::sleep_for(1ms);
    }
}

Process::Process(std::vector<std::string> command, const Environment& environment) : name_(command.front()) {
    for (std::size_t word = 1; word < command.size(); ++word) name_ += ' ' + command[word];
    posix_spawn_file_actions_t setUp;
    posix_spawn_file_actions_init(&setUp);
    // The actions run in the order they are added, so the two relative file names below land in
    // this folder.
    posix_spawn_file_actions_addchdir_np(&setUp, folder_.path().c_str());
    posix_spawn_file_actions_addopen(&setUp, STDOUT_FILENO, "stdout", O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&setUp, STDERR_FILENO, "stderr", O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);

    auto variables = variablesWith(environment);
    const int error = posix_spawnp(&id_, command.front().c_str(), &setUp, nullptr,
                                   nullTerminated(command).data(), nullTerminated(variables).data());
    posix_spawn_file_actions_destroy(&setUp);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + command.front());
}

Process::~Process() {
    // Once collected, the id may belong to another process and must not be killed.
    if (hasEnded()) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

bool Process::hasEnded() {
    // waitpid gives 0 while the program runs, and can report its end only once, hence the stored
    // status.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        // An end by SIGTERM, signal 15, gives 143.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_.has_value();
}

int Process::exitStatus() {
    try {
        waitFor(name_ + " to end", [this] { return hasEnded(); });
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() + (", whose threads wait in\n" + threadWaits(id_)) +
                                 "and which wrote\n" + errors());
    }
    return *status_;
}

int Process::terminate() {
    // A program that has already ended gets no signal, and its stored status is returned.
    if (!hasEnded()) kill(id_, SIGTERM);
    return exitStatus();
}

std::string Process::output() const {
    return engine::readFile(folder_.path() / "stdout").value_or("");
}

std::string Process::errors() const {
    return engine::readFile(folder_.path() / "stderr").value_or("");
}

}  // namespace testing_support
