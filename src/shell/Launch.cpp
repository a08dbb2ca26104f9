#include "shell/Launch.h"

#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "shell/Game.h"

namespace tessaroune {
namespace {

constexpr engine::Size designResolution{640, 960};
constexpr float designRatio = designResolution.height / designResolution.width;
constexpr float framesPerSecond = 60;

/// The colour of the blackout behind the game's cards and dialogs.
constexpr engine::Color blackout{6, 17, 22, 194};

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
    engine::setNoticeLook(noticeLook());
}

engine::NoticeLook noticeLook() {
    // From the assets' own folder, as the search path of a program that is not the game has no more.
    return {.panel = "artworks/other/notice.png",
            .button = "artworks/other/ynDialogbtn.png",
            .veil = blackout,
            .text = engine::white,
            .caption = engine::black};
}

}  // namespace tessaroune
