#pragma once

#include "engine/core/Display.h"

namespace engine {

/// A game's life cycle. What one call stores is committed as one transaction.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the display exists.
    virtual SurfaceFormat surfaceFormat() const { return {}; }

    /// Opens the view and runs the first scene; false gives up.
    virtual bool onLaunched() = 0;
    virtual void onEnteredBackground() = 0;
    virtual void onEnteringForeground() = 0;
};

}  // namespace engine
