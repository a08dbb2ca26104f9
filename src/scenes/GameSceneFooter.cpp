#include "engine/core/Strings.h"
#include "scenes/Badges.h"
#include "scenes/GameScene.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

struct TabNames {
    const char* picture;
    const char* title;
};

/// In the order of `Tab`.
constexpr std::array<TabNames, 4> tabNames{
    {{"friend", "FRIEND_TAG"}, {"talk", "TALK_TAG"}, {"present", "GIFT_TAG"}, {"other", "OTHER_TAG"}}};

constexpr float badgeCountScale = 0.8F;

std::string tabPicture(int tab, const char* state) {
    return LocalizedString(engine::format("footer/btn_footer_%s_%s.png", tabNames[tab].picture, state));
}

std::shared_ptr<Node> addTabBadge(Node& bar, const Node& tab) {
    const auto picture = sprite("footer/footer_batch.png");
    return add(bar, picture,
               {.at = tab.position() + Point{picture->width(), 0.8F * picture->height()}, .z = z::barMark});
}

}  // namespace

void GameScene::setupFooterNode() {
    footerNode = add(*this, group(), {.z = z::bar});
    Node& bar = *footerNode;
    const auto band = addFooterBand(bar, z::bar);
    const auto menu = add(bar, std::make_shared<engine::Menu>(), {.z = z::bar});

    // On a tablet the tabs grow to fill the width.
    const bool tablet = CommonFunction::getInstance().isTablet();
    for (int index = 0; index < tabCount; ++index) {
        const auto tab =
            menu->addItem(tabPicture(index, "off"), tabPicture(index, "on"),
                          [this, index](Node&) { ChangeNodeBtnCallback(static_cast<Tab>(index)); });
        tab->setScale(tablet ? scaleToWidth(*tab, screenSize().width / tabCount) : 1);
        const Rect box = boxOf(*tab);
        tab->setPosition({box.width * (static_cast<float>(index) + 0.5F), band->height() - box.height / 2});
        tabHighlights[index] =
            add(bar, sprite(tabPicture(index, "on")),
                {.at = tab->position(), .scale = tab->scale(), .hidden = true, .z = z::barMark});
    }
    talkBadge = addTabBadge(bar, *tabHighlights[static_cast<int>(Tab::talk)]);
    talkBadgeCount = addBadgeCount(*talkBadge, badgeCountScale);
    presentBadge = addTabBadge(bar, *tabHighlights[static_cast<int>(Tab::presents)]);
    presentBadgeCount = addBadgeCount(*presentBadge, badgeCountScale);

    addStatusBarStrip(*menu, z::chrome);
    const auto header = addHeaderBand(bar, z::bar);
    titleLabel = add(bar, boldLabel("", 30), {.at = titlePlace(*header), .z = z::bar});
}

void GameScene::showTitleOf(Tab tab) {
    const bool hurried = tab == Tab::talk && doubleSpeedOn;
    titleLabel->setText(LocalizedString(hurried ? "TALK_TAG_2" : tabNames[static_cast<int>(tab)].title));
}

}  // namespace tessaroune
