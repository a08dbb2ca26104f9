#pragma once

#include <array>
#include <memory>

#include "engine/core/Application.h"

namespace tessaroune {

/// The names of the title music. This game ships none and plays none.
inline constexpr std::array SOUND_BGM{"title1", "title2", "title3", "title4"};

/// The game's life cycle.
class TessarouneApp : public engine::Application {
public:
    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunched() override;
    void onEnteredBackground() override;
    void onEnteringForeground() override;

private:
    /// The returns to the foreground that have counted towards an interstitial.
    int _appLaunchCount = 0;
};

/// The game's entry point, for whoever hosts it.
std::unique_ptr<engine::Application> createApplication();

}  // namespace tessaroune
