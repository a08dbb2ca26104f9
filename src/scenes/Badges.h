#pragma once

#include <memory>

#include "engine/text/CharMapLabel.h"

// A badge is a small picture with a count on it. Both are hidden until there is something to count.

namespace tessaroune {

/// Adds the count beside `badge`, which has been placed already.
std::shared_ptr<engine::CharMapLabel> addBadgeCount(engine::Node& badge, float scale = 1);

void showOnBadge(engine::Node& badge, engine::CharMapLabel& badgeCount, int count);

}  // namespace tessaroune
