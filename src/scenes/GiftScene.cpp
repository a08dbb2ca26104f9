/*
 * Shows a character's portrait, and the gift on a second page when it has been won, between two
 * translucent bars that a tap slides away. Everything is built once, from the constructor. Whether
 * there is a front page title then decides the page it opens on, whether the gift is marked as
 * seen and which way the back button leads. Page turns go to the dots and taps on a page go to the
 * bars, while `update` advances the timer that keeps those taps apart.
 */
#include "scenes/GiftScene.h"

#include <utility>

#include "chat/ReviewState.h"
#include "scenes/GameScene.h"
#include "shell/Game.h"
#include "shell/Pictures.h"
#include "shell/Sharing.h"
#include "shell/ads/AdsManager.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

// Pages count from 0 in the order they are added, so the portrait has to be added before the gift.
constexpr int giftPage = 1;
constexpr float pictureWidth = 768;
constexpr float tabletScale = 0.8F;
// Longer than `barSlideSeconds`, so a slide has time to end before the next tap counts.
constexpr float secondsBetweenTaps = 0.5F;
constexpr float barSlideSeconds = 0.2F;
constexpr engine::Transition backToAlbums{engine::Transition::Kind::slideInFromLeft, 0.1F};

const char* dotPicture(bool lit) {
    return lit ? "present/illust/indicator_on.png" : "present/illust/indicator_off.png";
}

}  // namespace

std::shared_ptr<engine::Scene> GiftScene::scene(int no, const std::string& name, const std::string& frontPage,
                                                bool finished) {
    return sceneOf(std::make_shared<GiftScene>(no, name, frontPage, finished));
}

GiftScene::GiftScene(int no, std::string name, std::string frontPage, bool finished)
    : adsManager(AdsManager::getInstance()),
      myNo(no),
      myName(std::move(name)),
      frontPageName(std::move(frontPage)),
      isFinished(finished) {
    setupGiftNode();
    adsManager.showRouteBanner();
    scheduleUpdate();
}

void GiftScene::update(float dt) {
    adsManager.update(dt, *this);
    if (tapTimer <= 1) tapTimer += dt;
    Game::getInstance().imobileWithDelate(dt);
}

void GiftScene::setupGiftNode() {
    rootNode = add(*this, group(), {.z = z::content});
    addHeader();
    addFooter();
    addStatusBarStrip(*rootNode, z::content);

    // The footer is built before the page view because `pageViewCallback` writes to the dots that
    // `addFooter` creates.
    pageView = add(*rootNode, std::make_shared<engine::PageView>(screenSize()),
                   {.at = screenCenter(), .anchor = anchor::center, .z = z::pageView});
    pageView->setPageTurnListener([this](engine::PageView&) { pageViewCallback(); });
    addPage(pictures::portrait(myNo));
    if (isFinished) addPage(pictures::gift(myNo));

    // Over a chat the scene needs `finished` to be set, as the gift's page exists only then.
    // Opening there counts as having seen the gift, which is saved for this route and character.
    if (isOverChat()) {
        pageView->setCurrentPage(giftPage);
        saved::Contact(Game::getInstance().route(), myNo).giftSee().save(true);
    }
    // Both dots are created lit, so they are set once here to match the opening page.
    pageViewCallback();
}

void GiftScene::addHeader() {
    headerNode = add(*rootNode, group(), {.z = z::content});
    Node& header = *headerNode;
    const auto band = addHeaderBand(header, z::content);
    band->setOpacity(halfTransparent);
    const float y = band->y();

    // The arrow is small, so a wider, invisible button takes its taps.
    add(header, button("talk/btn_back.png", [this] { closeBtnCallback(); }),
        {.at = {40, y}, .scale = Point{1.5F, 1}, .opacity = transparent, .z = z::chrome});
    add(header, sprite("talk/btn_back_backup.png"), {.at = {40, y}, .z = z::chrome});
    add(header, label(frontPageName, 20), {.at = {70, y}, .anchor = anchor::left, .z = z::chrome});
    add(header, boldLabel(myName, 25), {.at = band->position(), .z = z::chrome});
    add(header, button("present/btn_twitter.png", [this] { tweetBtnCallback(); }),
        {.at = {screenSize().width - 40, y}, .z = z::chrome});
}

void GiftScene::addFooter() {
    footerNode = add(*rootNode, group(), {.z = z::content});
    addFooterBand(*footerNode, z::content)->setOpacity(halfTransparent);

    const auto addDot = [this](float x) {
        return add(*footerNode, sprite(dotPicture(true)),
                   {.at = {screenCenter().x + x, 150}, .z = z::content});
    };
    // A single page has one dot in the middle, which stays lit. Two pages have their dots 50 units
    // to either side of it.
    leftIndicator = addDot(isFinished ? -50 : 0);
    if (isFinished) rightIndicator = addDot(50);
}

void GiftScene::addPage(const std::string& picture) {
    const Size screen = screenSize();
    // A picture 768 wide just fills the screen's width: on a screen 640 wide the scale is 640 /
    // 768, about 0.83. A tablet uses 0.8 whatever its width.
    const float scale = CommonFunction::getInstance().isTablet() ? tabletScale : screen.width / pictureWidth;
    const auto page = std::make_shared<engine::Layout>(screen);
    addCover(*page, "profile/bg_blackout.png", z::wall, [this] {
        headerBtnCallback();
    })->setOpacity(transparent);
    add(*page, sprite(picture),
        {.at = {screenCenter().x, screen.height},
         .anchor = anchor::top,
         .scale = uniform(scale),
         .z = z::pageView});
    pageView->addPage(page);
}

/// The left dot stands for the gift, although the gift is the page on the right.
void GiftScene::pageViewCallback() {
    // With a single page `rightIndicator` is null, so this must return before the dots are
    // touched.
    if (!isFinished) return;
    const bool onGift = pageView->currentPage() == giftPage;
    leftIndicator->setPicture(dotPicture(onGift));
    rightIndicator->setPicture(dotPicture(!onGift));
}

void GiftScene::headerBtnCallback() {
    // The timer starts at 0, so taps in the first half second of the scene are ignored too.
    if (tapTimer < secondsBetweenTaps) return;
    tapTimer = 0;
    // The footer's own position tells whether the bars are out: it rests at 0 and is moved away
    // from there to hide. The header follows the same decision, so the two cannot get out of step.
    const bool hide = footerNode->y() == 0;
    headerNode->runAction(engine::act::moveTo(barSlideSeconds, {0, hide ? headerHeight : 0}));
    footerNode->runAction(engine::act::moveTo(barSlideSeconds, {0, hide ? -footerHeight : 0}));
}

void GiftScene::closeBtnCallback() const {
    // From the albums this scene has replaced the home scene, so a new one is made with the
    // presents tab open. Over a chat, leaving the scene uncovers the chat beneath it.
    if (!isOverChat()) {
        engine::director().runScene(GameScene::scene(Tab::presents), backToAlbums);
        return;
    }
    // Only `notDue` moves on to `due`, so a review state that has already gone further is kept.
    if (saved::reviewSee().load() == reviewState::notDue) saved::reviewSee().save(reviewState::due);
    engine::director().popScene();
}

void GiftScene::tweetBtnCallback() const {
    captureScreenshot(lifetime_, shareCapscreen);
}

void GiftScene::shareCapscreen(bool succeeded) {
    // A failed capture ends here, with nothing shared.
    if (succeeded) shareScreenshot();
}

}  // namespace tessaroune
