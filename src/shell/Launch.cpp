#include "shell/Launch.h"

#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "shell/Game.h"

namespace tessaroune {
namespace {

constexpr engine::Size designResolution{640, 960};
constexpr float designRatio = designResolution.height / designResolution.width;
constexpr float framesPerSecond = 60;

engine::ResolutionPolicy policyFor(engine::Size frame) {
    const bool landscape = frame.width > frame.height;
    const bool fixedWidth =
        landscape ? frame.width / frame.height < designRatio : frame.height / frame.width >= designRatio;
    return fixedWidth ? engine::ResolutionPolicy::fixedWidth : engine::ResolutionPolicy::fixedHeight;
}

}  // namespace

void setUpGame() {
    engine::Director& director = engine::director();
    if (!director.hasView()) director.openView("Tessaroune");
    director.setDesignResolution(designResolution, policyFor(director.frameSize()));

    Game::getInstance().setMode(GameMode::debug);

    director.setStatisticsShown(false);
    director.setFrameInterval(1 / framesPerSecond);
    engine::files().addSearchPath("artworks");
}

}  // namespace tessaroune
