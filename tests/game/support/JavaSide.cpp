/*
 * Runs the game's Java classes in a JVM and talks to a recorder class there, which lists the calls
 * made and can answer, fail or raise events on request. Desktop programs are replaced by small
 * scripts at the front of the PATH that write down their arguments. Both the scripts and the PATH
 * have to be in place before the JVM starts. Results come back as text or files with pieces ended
 * by zero bytes, and one function splits both.
 */
#include "game/support/JavaSide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/java/Jni.h"
#include "shell/bridge/JavaOptions.h"
#include "support/Paths.h"
#include "support/TempFolder.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

/// Leaves its arguments in a numbered file beside itself, which appears only when it is complete.
constexpr const char* standInScript = R"sh(#!/bin/sh
printf '%s\0' "$@" > "$0.$$" && mv "$0.$$" "$0.runs/$(date +%s%N)"
)sh";

/// Java reads the PATH only once, so the stand-ins have one folder for the whole process.
struct StandIns {
    TempFolder folder;

    StandIns() {
        const char* path = std::getenv("PATH");
        setenv("PATH", (folder.path().string() + ':' + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    }

    void install(const std::string& program, const std::string& script) const {
        // Installing also forgets earlier runs: the folder of runs is emptied and made anew, and
        // the script fails to record without it.
        fs::remove_all(runsOf(program));
        fs::create_directory(runsOf(program));
        // Removing the old script first gives a new file, so a shell still reading the old one is
        // not disturbed.
        fs::remove(folder.path() / program);
        fs::permissions(folder.write(program, script), fs::perms::owner_all);
    }

    fs::path runsOf(const std::string& program) const { return folder.path() / (program + ".runs"); }
};

const StandIns& standIns() {
    // Created on first use and kept until the process ends, as the PATH goes on pointing at its
    // folder.
    static const StandIns programs;
    return programs;
}

// The neutral value also fixes the type: callers take the result out with std::get, so they pass
// one of the type they expect.
engine::java::Value askRecorder(const char* method, const std::vector<engine::java::Value>& arguments = {},
                                const engine::java::Value& neutral = {}) {
    engine::java::ClassScope recorder(engine::java::environment(), "com/quillmoor/gameengine/Recorder");
    EXPECT_TRUE(recorder) << "the Java side is not running";
    return recorder.callStatic(method, arguments, neutral);
}

std::vector<std::string> splitAtZeros(const std::string& text) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // A zero byte ends a piece and does not start another, so "a", zero, zero, "b", zero gives
    // "a", an empty piece and "b". Empty text gives no pieces.
    for (std::string piece; std::getline(stream, piece, '\0');) pieces.push_back(piece);
    return pieces;
}

}  // namespace

JavaSide::JavaSide(const tessaroune::ReleaseConfig& config, engine::Size frame) {
    for (const char* program : {"notify-send", "xdg-email", "xdg-open"})
        standIns().install(program, standInScript);

    auto options = tessaroune::javaOptions(buildFolder() / "assets", version, config, frame);
    options.classPath = buildFolder() / "tests/java/recording.jar";
    options.extraFlags = {"-Xcheck:jni"};
    machine_ = std::make_unique<engine::java::Machine>(options);
    askRecorder("reset");
}

JavaSide::~JavaSide() {
    // The machine is still attached here, since members are destroyed after this body. Answers and
    // calls of this test are thus gone before the next one.
    askRecorder("reset");
}

std::vector<std::string> JavaSide::calls() const {
    return splitAtZeros(std::get<std::string>(askRecorder("calls", {}, std::string())));
}

std::vector<std::string> JavaSide::calls(const std::string& method) const {
    auto found = calls();
    // The bracket belongs to the comparison: without it, asking for "show" would also find
    // "showReview(...)".
    std::erase_if(found, [&](const std::string& call) { return !call.starts_with(method + '('); });
    return found;
}

void JavaSide::clearCalls() {
    askRecorder("clearCalls");
}

void JavaSide::answer(const std::string& method, const std::string& result) {
    askRecorder("answer", {method, result});
}

void JavaSide::fail(const std::string& method) {
    askRecorder("fail", {method});
}

void JavaSide::restore(const std::string& method) {
    askRecorder("restore", {method});
}

void JavaSide::raise(const std::string& event) {
    EXPECT_TRUE(std::get<bool>(askRecorder("raise", {event}, false))) << event << " is not registered";
}

void JavaSide::raiseCommon(const std::string& key, const std::string& value) {
    EXPECT_TRUE(std::get<bool>(askRecorder("raiseCommon", {key, value}, false)))
        << "the event is not registered";
}

std::vector<std::vector<std::string>> JavaSide::runsOf(const std::string& program) const {
    std::vector<fs::path> files(fs::directory_iterator(standIns().runsOf(program)), {});
    // The files are named by the time in nanoseconds, and the names are equally long, so sorting
    // by name puts the runs in order of time.
    std::ranges::sort(files);
    std::vector<std::vector<std::string>> runs;
    runs.reserve(files.size());
    for (const fs::path& file : files) runs.push_back(splitAtZeros(engine::readFile(file).value_or("")));
    return runs;
}

void JavaSide::breakProgram(const std::string& program) {
    // This script records nothing, so runsOf stays empty from here on. The next JavaSide installs
    // the recording one again.
    standIns().install(program, "#!/bin/sh\nexit 3\n");
}

}  // namespace testing_support
