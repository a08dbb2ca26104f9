/*
 * Builds the game's shared state and brings its services up in order. The constructor measures the
 * screen, `init` then does the one-time set-up, and after that `imobileWithDelate` is driven by
 * frames and `onCommonCallback` by events of the Java side. The listeners may be null, so each is
 * tested before use.
 */
#include "shell/Game.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/scene/Director.h"
#include "services/KOVRA.h"
#include "services/ReleaseConfig.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdsSetUp.h"
#include "shell/bridge/CommonFunction.h"
#include "shell/tapping/Trillion.h"

namespace tessaroune {
namespace {

constexpr float tallRatio = 16.0F / 9;
constexpr std::int64_t longestCatchUpStep = 3600;
constexpr float interstitialDelay = 1;

}  // namespace

Game::Game() {
    const engine::Director& director = engine::director();
    SCREEN_BASE_SIZE = director.designResolution();
    SCREEN_SIZE = director.visibleSize();
    SCREEN_CENTER = {SCREEN_SIZE.width / 2, SCREEN_SIZE.height / 2};
    SCREEN_GL_SIZE = director.frameSize();
    std::srand(static_cast<unsigned>(engine::now()));
    CommonFunction::getInstance().setCommonCallback(nullptr);
}

// Defined here because `Trillion` is only forward-declared in the header, and `unique_ptr` needs
// the complete type to destroy it.
Game::~Game() = default;

void Game::init() {
    // The flag is set before any work is done, so a repeated call, even one made during the
    // set-up, returns at once.
    if (std::exchange(initialized, true)) return;

    CommonFunction& platform = CommonFunction::getInstance();
    platform.initLoadingIndicator();
    platform.initGameShare();
    platform.setGameShareInfo("Content", ReleaseConfig::getInstance().socialPage, "#Quillmoor", "share.png");

    KOVRA::getInstance().logIn();
    setUpAdNetworks();
    platform.setCommonCallback(&Game::onCommonCallback);

    // Must come before `calcTrillionAfterSleep`, which uses the pointer without a test.
    trillion = std::make_unique<Trillion>();
    trillion->init();
    calcTrillionAfterSleep();

    setUpAdPanels();

    mySelectLanguage = saved::mySelectLanguage().load();
    loadData();
}

void Game::loadData() {
    gender = saved::gender().load();
    contectNum = saved::contectNum().load();
    interstitialDelayTime = 0;
}

bool Game::isTallScreenSize() {
    // A 640 by 1138 screen gives 1.778 and counts as tall; 640 by 960 gives 1.5 and does not.
    return SCREEN_SIZE.height / SCREEN_SIZE.width >= tallRatio;
}

std::string Game::getLanguage() {
    switch (engine::device().language) {
        case engine::DeviceLanguage::traditionalChinese:
            return "cn";
        case engine::DeviceLanguage::japanese:
            return "ja";
        default:
            return "en";
    }
}

void Game::calcTrillionAfterSleep() {
    // Credits the time in slices: 9000 is processed as 3600, 3600 and 1800. Zero or a negative
    // time credits nothing, but the save below still happens.
    for (std::int64_t left = trillion->loadLocalTime(); left > 0; left -= longestCatchUpStep) {
        trillion->processAddScore(static_cast<float>(std::min(left, longestCatchUpStep)));
    }
    trillion->save();
}

void Game::imobileWithDelate(float dt) {
    if (!interstitialPending) return;
    interstitialDelayTime += dt;
    // The delay must be exceeded, not just reached: with frames of 0.25 the fourth makes 1.0 and
    // still waits, and the fifth shows the ad.
    if (interstitialDelayTime <= interstitialDelay) return;
    AdsManager::getInstance().showInterstitial(false, false);
    interstitialDelayTime = 0;
    interstitialPending = false;
}

void Game::onCommonCallback(const std::string& key, const std::string& value) {
    if (!hasInstance()) return;
    const Game& game = getInstance();
    // The listener is part of the condition, so a share event without a share listener falls
    // through to the later branches and can end at the common listener. The same holds for ranks.
    if (game.socialShareListener && engine::contains(key, "GameShare")) {
        if (value == "1") {
            game.socialShareListener->onShareSuccess();
        } else {
            game.socialShareListener->onShareFailure();
        }
    } else if (game.gameCenterListener && engine::contains(key, "GameCenter_Rank")) {
        // A value with no leading number is reported as rank 0.
        game.gameCenterListener->onRank(key, engine::leadingInt(value).value_or(0));
    } else if (game.commonListener) {
        game.commonListener->onCommonEvent(key, value);
    }
}

}  // namespace tessaroune
