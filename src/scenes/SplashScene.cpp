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
    const auto next = saved::isFirstTime().load() ? gotoOpening : gotoTitle;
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
