#include "shell/bridge/JavaOptions.h"

namespace tessaroune {
namespace {

/// A frame squatter than the design resolution has a tablet's room to the sides.
constexpr float squattestPhone = 1.5F;

std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace

engine::java::MachineOptions javaOptions(const std::filesystem::path& assets, const std::string& version,
                                         const ReleaseConfig& config, engine::Size frame) {
    return {
        .classPath = assets / "tessaroune.jar",
        .mainClass = javaClassName,
        .properties = {{"tessaroune.version", version},
                       {"tessaroune.pictures", assets / "artworks"},
                       {"tessaroune.chinaRelease", flagText(config.chinaRelease)},
                       {"tessaroune.tablet", flagText(frame.height < frame.width * squattestPhone)}},
    };
}

}  // namespace tessaroune
