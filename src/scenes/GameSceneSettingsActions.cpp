/*
 * Handles the home scene's buttons for promoted apps, sharing, reviews, support mail, language and
 * push messages, and the back key. The five promotion buttons differ only in the number and the
 * store rule they hand to one shared helper. The button for more apps and the back key work as a
 * pair through `moreAppsOpen`: the first sets it and hides the ads, the second clears it and
 * brings them back.
 */
#include "scenes/GameScene.h"
#include "scenes/LanguageChoice.h"
#include "services/ReleaseConfig.h"
#include "shell/Sharing.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdsPlaces.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

/// For whom a promotion leads to the China release's store.
enum class ChinaStore { nobody, mainlandDevices, mainlandDevicesAndChinaRelease };

/// Opens the promoted app, in either of its editions, or else a page where it can be had.
void promote(int number, ChinaStore store) {
    // Promotions are numbered from 1 and the entries from 0, so promotion 5 reads entry 4.
    const auto& app = ReleaseConfig::getInstance().promotions.at(number - 1);
    auto& platform = CommonFunction::getInstance();
    // With both editions installed, the one under `packageId` opens. An edition without an id is
    // passed over before the platform is asked.
    for (const std::string& package : {app.packageId, app.otherPackageId}) {
        if (!package.empty() && platform.isAppInstalled(package)) {
            platform.openOtherApp(package);
            return;
        }
    }

    const bool byRelease = store == ChinaStore::mainlandDevicesAndChinaRelease && platform.isChinaRelease();
    // The device is judged by its language alone. Under `mainlandDevices` the release does not
    // count, so promotion 4 in the China release on a device set to English opens `redirectPage`.
    const bool byDevice =
        store != ChinaStore::nobody && engine::device().language == engine::DeviceLanguage::simplifiedChinese;
    engine::openUrl(byRelease || byDevice ? app.chinaStorePage : app.redirectPage);
}

}  // namespace

void GameScene::promo1BtnCallback() {
    promote(1, ChinaStore::mainlandDevicesAndChinaRelease);
}

void GameScene::promo2BtnCallback() {
    promote(2, ChinaStore::mainlandDevicesAndChinaRelease);
}

void GameScene::promo3BtnCallback() {
    promote(3, ChinaStore::mainlandDevicesAndChinaRelease);
}

void GameScene::promo4BtnCallback() {
    promote(4, ChinaStore::mainlandDevices);
}

void GameScene::promo5BtnCallback() {
    promote(5, ChinaStore::nobody);
}

void GameScene::tweetBtnCallback() {
    shareGame();
}

void GameScene::reviewBtnCallback() {
    if (CommonFunction::getInstance().isChinaRelease()) {
        engine::openUrl(ReleaseConfig::getInstance().chinaStorePage);
    } else {
        Game::getInstance().review();
    }
}

void GameScene::emailBtnCallback() {
    writeToSupport(LocalizedString("TEXT_HELP_MAIL_ENTER_CONTENT"));
}

void GameScene::fbBtnCallback() {
    engine::openUrl(LocalizedString("LINK_FB"));
}

void GameScene::appBtnCallback() {
    adsManager.showMoreApp(*this);
    moreAppsOpen = true;
    adsManager.hideBanner(true);
    adsManager.hideWebViewAds(true);
}

void GameScene::onKeyReleased(engine::Key key) {
    // Without an open page of more apps the key does nothing here, so the ads are not shown a
    // second time.
    if (key != engine::Key::back || !moreAppsOpen) return;
    moreAppsOpen = false;
    adsManager.hideMoreApp();

    adsManager.showBanner(bannerSlotOf(game.route()));
    adsManager.showWebViewAds(this, squarePanelOf(game.route()));
}

void GameScene::languageBtnCallback(Language language) {
    chooseLanguage(language);
    setText(game.gender);
    // The texts are loaded and handed round before the screen is rebuilt, because widgets keep the
    // texts they were built with. The old children must go first, or the new screen would be added
    // on top of them.
    for (const auto& manager : managers) manager->changeLanguage();
    removeAllChildren();
    buildScreen(Tab::other);
}

void GameScene::pushBtnCallback() {
    saved::isPushUpOn().save(!saved::isPushUpOn().load());
    showPushSwitch();
}

}  // namespace tessaroune
