#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/java/Machine.h"
#include "services/ReleaseConfig.h"

namespace tessaroune {

inline constexpr const char* javaClassName = "com/quillmoor/gameengine/CommonFunction";

/// How to start the game's Java side, and what it is told of the release and of the window.
engine::java::MachineOptions javaOptions(const std::filesystem::path& assets, const std::string& version,
                                         const ReleaseConfig& config, engine::Size frame);

}  // namespace tessaroune
