#pragma once

#include <memory>

#include "engine/core/Display.h"

namespace engine {

/// A display without a window, drawn in software.
std::unique_ptr<Display> createOffscreenDisplay(Size frameSize);

}  // namespace engine
