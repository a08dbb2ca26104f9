#include "scenes/SplashScene.h"

#include "engine/scene/Director.h"
#include "scenes/GameScene.h"
#include "scenes/OpeningScene.h"
#include "services/MakerServers.h"
#include "services/NotificationManager.h"
#include "services/SaveKeys.h"
#include "shell/ads/AdsManager.h"
#include "shell/widgets/Builders.h"

namespace tessaroune {
namespace {

constexpr float secondsShown = 3;
constexpr engine::Transition fade{engine::Transition::Kind::fade, 0.3F};

/// A damaged or lost mark reads as a first run. The opening would then overwrite the name, the route and
/// the start of a game under way, so such a save keeps its game, and the mark is mended in it.
bool isFirstRun() {
    if (!saved::isFirstTime().load()) return false;
    if (!saved::holdsAGameUnderWay()) return true;
    saved::isFirstTime().save(false);
    return false;
}

}  // namespace

std::shared_ptr<SplashScene> SplashScene::create() {
    return std::make_shared<SplashScene>();
}

SplashScene::SplashScene() {
    NotificationManager::getInstance().grantPermission();
    add(*this, sprite("splash.png"), {.at = screenCenter()});
}

void SplashScene::onEnter() {
    namespace act = engine::act;
    const auto next = isFirstRun() ? gotoOpening : gotoTitle;
    runAction(act::sequence({act::delay(secondsShown), act::call(next)}));
}

void SplashScene::onExit() {
    if (saved::isFirstTime().load()) return;
    AdsManager::getInstance().createCrossPromotionAd(MakerServers::getInstance().crossPromotionList());
}

void SplashScene::gotoOpening() {
    engine::director().runScene(OpeningScene::scene(), fade);
}

void SplashScene::gotoTitle() {
    engine::director().runScene(GameScene::scene(Tab::friends), fade);
}

}  // namespace tessaroune
