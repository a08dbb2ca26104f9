#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "services/ReleaseConfig.h"

namespace engine::java {
class Machine;
}

namespace testing_support {

/// The game's own Java side in a real JVM under -Xcheck:jni, with every call recorded. Left alone it
/// behaves as it does for a player: a video is always ready, and its started, reward and closed events
/// arrive in the frame after it is shown. `notify-send`, `xdg-email` and `xdg-open` are stand-ins.
///
/// A process has one JVM; each of these objects finds it as good as new.
class JavaSide {
public:
    static constexpr const char* version = "1.2.3";

    JavaSide(const tessaroune::ReleaseConfig& config, engine::Size frame);
    ~JavaSide();

    /// The calls so far, oldest first, such as `showImobile(spot, false)` or `changeNativePos(1, 100.0)`.
    std::vector<std::string> calls() const;
    /// Those of one method.
    std::vector<std::string> calls(const std::string& method) const;
    void clearCalls();

    /// From now on the method is recorded and gives this result, such as "true", "42" or "null", in place
    /// of running.
    void answer(const std::string& method, const std::string& result);
    /// From now on the method is recorded and does nothing else.
    void mute(const std::string& method) { answer(method, ""); }
    /// From now on the method is recorded and throws.
    void fail(const std::string& method);
    /// Undoes the three above.
    void restore(const std::string& method);

    /// Calls a native method, such as "onAdsVideoReward", on a Java thread. The game hears of it in the
    /// next frame.
    void raise(const std::string& event);
    /// The value "null" is a null string.
    void raiseCommon(const std::string& key, const std::string& value);

    /// The arguments of each finished run of a stand-in program. They run in the background: use
    /// `Driver::waitUntil`.
    std::vector<std::vector<std::string>> runsOf(const std::string& program) const;
    /// From now on the stand-in exits with an error.
    void breakProgram(const std::string& program);

private:
    std::unique_ptr<engine::java::Machine> machine_;
};

}  // namespace testing_support
