/*
 * Runs a pop-up from download to dismissal. The constructor requests the picture, and a successful
 * reply builds the backdrop, the frame and its tap areas under one root and shows them. Two things
 * describe the state: `showing` drops as soon as closing begins, while the root keeps its parent
 * until the closing animation ends. Banners are hidden when it opens, and the serving one is asked
 * for again when it has left.
 */
#include "shell/ads/AdsCrossPromotion.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/LocaleManager.h"
#include "services/ReleaseConfig.h"
#include "shell/Game.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdsPage.h"
#include "shell/ads/AdsPlaces.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

namespace act = engine::act;
using engine::Point;
using engine::Size;

constexpr float popSeconds = 0.3F;
constexpr Size closeArea{150, 60};
/// From the frame's top-right corner.
constexpr Point closeInset{32, 30};
constexpr float pictureBottom = 30;

/// A button of a 1 x 1 picture, stretched over an area.
std::shared_ptr<engine::Button> stretchedButton(const std::string& picture, Point center, Size size,
                                                engine::Widget::ClickListener onClick) {
    auto button = std::make_shared<engine::Button>(picture);
    // Pressing must not zoom the button, because its scale is what gives it its size: on a 1 x 1
    // picture, an area of 150 x 60 is the scale {150, 60}.
    button->setZoomScale(0);
    button->setPosition(center);
    button->setScale({size.width, size.height});
    button->setClickListener(std::move(onClick));
    return button;
}

// An unseen button, there for its taps alone.
std::shared_ptr<engine::Button> touchArea(Point center, Size size, engine::Widget::ClickListener onClick) {
    auto area = stretchedButton("Ads/none.png", center, size, std::move(onClick));
    area->setOpacity(0);
    return area;
}

}  // namespace

AdsCrossPromotion::AdsCrossPromotion(const std::string& pictureUrl, const std::string& address)
    : link(CommonFunction::getInstance().isChinaRelease()
               ? ReleaseConfig::getInstance().chinaCrossPromotionPage
               : address) {
    engine::HttpClient::getInstance().send(
        {.url = pictureUrl, .tag = "AdsCrossPromotionJson"},
        lifetime_.guard([this](const auto& response) { onAdsImageHttpRequestCompleted(response); }));
}

AdsCrossPromotion::~AdsCrossPromotion() {
    // Left in the scene, the backdrop would block the game with nobody to close it.
    if (root) root->removeFromParent();
}

// A failed request ends here and no pop-up appears. A body that does not decode still opens the
// frame, with its close area but no picture or link.
void AdsCrossPromotion::onAdsImageHttpRequestCompleted(const engine::HttpResponse& response) {
    if (response.succeeded()) createAds(engine::decodeImage(response.body));
}

void AdsCrossPromotion::createAds(std::optional<engine::Image> picture) {
    const Size screen = engine::director().visibleSize();
    root = std::make_shared<engine::Node>();
    // `show` lets it grow from here to its full scale of 1.
    root->setScale(0);
    root->setPosition({screen.width / 2, screen.height / 2});
    // Added first so that it lies under the frame, and centred on the root's origin, which is the
    // middle of the screen. Its handler does nothing: the button is there to catch the taps that
    // miss the frame.
    root->addChild(stretchedButton("profile/bg_blackout.png", {}, screen,
                                   lifetime_.guard([this](engine::Widget&) { blockBtnCallback(); })));

    const auto frame = std::make_shared<engine::Sprite>(LocalizedString("other/frame_tessaRoune.png"));
    root->addChild(frame);
    // In a frame of 600 x 800 the area is centred on {568, 770}.
    frame->addChild(touchArea(Point{frame->width(), frame->height()} - closeInset, closeArea,
                              lifetime_.guard([this](engine::Widget&) { closeBtnCallback(); })));
    if (picture) addPicture(*frame, std::move(*picture));
    show();
}

void AdsCrossPromotion::addPicture(engine::Node& frame, engine::Image picture) {
    const auto sprite =
        std::make_shared<engine::Sprite>(std::make_shared<engine::Picture>(std::move(picture)));

    // The server chooses the size. A picture over the close area would leave its link as the only way out.
    const Size room{frame.width(), frame.height() - pictureBottom - closeArea.height};
    // The 1 keeps small pictures from being enlarged. A frame of 600 x 800 leaves a room of 600 x
    // 710; a picture of 1200 x 1000 then gets min(1, 0.5, 0.71) = 0.5 and measures 600 x 500.
    const float scale = std::min({1.0F, room.width / sprite->width(), room.height / sprite->height()});
    const Size size{sprite->width() * scale, sprite->height() * scale};

    sprite->setScale(scale);
    sprite->setAnchor(engine::anchor::bottom);
    sprite->setPosition({frame.width() / 2, pictureBottom});
    frame.addChild(sprite);
    // The picture is anchored at its bottom edge but the tap area at its centre, hence half the
    // scaled height: 30 + 250 = 280 for a picture 500 high.
    frame.addChild(touchArea(sprite->position() + Point{0, size.height / 2}, size,
                             lifetime_.guard([this](engine::Widget&) { adsBtnCallback(); })));
}

// Does nothing before the picture's reply has come or while the pop-up is already up. Reopened
// while closing, the root is detached and its actions are stopped, or the pending last step would
// take it out of the scene again.
void AdsCrossPromotion::show() {
    if (!root || showing) return;
    showing = true;
    root->removeFromParent();
    root->stopAllActions();
    if (const auto scene = engine::director().runningScene()) scene->addChild(root, adsZOrder);
    root->runAction(act::sequence(
        {act::call(presented), act::show(), act::scaleTo(popSeconds, 1, engine::Ease::backOut)}));
}

// The flag drops at once, so that more taps during the closing animation are ignored. A root
// without a parent has nothing to animate, and `dismissed` is not called for it.
void AdsCrossPromotion::hide() {
    if (!root) return;
    showing = false;
    if (!root->parent()) return;
    root->stopAllActions();
    // One step for both: a node that has left the scene runs no further action.
    const auto leave = [node = root.get()] {
        // The lambda borrows the node, which `root` owns. An owning pointer inside the node's own
        // action would make the node hold itself.
        node->removeFromParent();
        dismissed();
    };
    root->runAction(act::sequence({act::scaleTo(popSeconds, 0, engine::Ease::backIn), act::call(leave)}));
}

void AdsCrossPromotion::presented() {
    // False hides the banners without changing which of them the game wants.
    AdsManager::getInstance().hideBanner(false);
}

void AdsCrossPromotion::dismissed() {
    // The route is read at the time of closing, and only the slot that serves it is asked for.
    AdsManager::getInstance().showBanner(servingBannerSlot(Game::getInstance().route()));
}

void AdsCrossPromotion::closeBtnCallback() {
    if (showing) hide();
}

void AdsCrossPromotion::adsBtnCallback() {
    if (!showing) return;
    // Closing starts before the link opens, so the first tap also shuts out a second one.
    hide();
    engine::openUrl(link);
}

}  // namespace tessaroune
