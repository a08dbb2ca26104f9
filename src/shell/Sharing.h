#pragma once

#include <functional>
#include <string>

#include "engine/core/Lifetime.h"

// What the screens hand to the platform's share sheet and mail composer.

namespace tessaroune {

/// Saves the next frame for `shareScreenshot`. The completion is dropped when its owner has gone.
void captureScreenshot(const engine::Lifetime& owner, std::function<void(bool succeeded)> completion);
void shareScreenshot();

/// Recommends the game, without a screenshot.
void shareGame();

void writeToSupport(const std::string& body);

}  // namespace tessaroune
