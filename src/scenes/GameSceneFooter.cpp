/*
 * Builds the bar of four tabs at the bottom and the title band at the top, both under
 * `footerNode`. Each tab is a menu button with a hidden highlight laid exactly over it, and the
 * talk and presents tabs also carry a badge. The badges, the title and `footerNode` itself are
 * used by the lists and dialogs, so setupFooterNode must run before them. showTitleOf later
 * changes only the title.
 */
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

// Tab 1 with "on" gives "footer/btn_footer_talk_on.png", which is then looked up for the current
// language.
std::string tabPicture(int tab, const char* state) {
    return LocalizedString(engine::format("footer/btn_footer_%s_%s.png", tabNames[tab].picture, state));
}

// The badge's centre lies up and to the right of the tab's: a picture of 30 by 20 moves it by 30
// and 16.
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

    std::array<std::shared_ptr<Node>, tabCount> tabs;
    for (int index = 0; index < tabCount; ++index) {
        // The index doubles as the `Tab` value, so the order of `tabNames` and of the enum must
        // agree.
        tabs[index] = menu->addItem(tabPicture(index, "off"), tabPicture(index, "on"),
                                    [this, index](Node&) { ChangeNodeBtnCallback(static_cast<Tab>(index)); });
    }

    // The tabs stand on the band's top edge, a friends tab's width apart. On a tablet they grow alike until
    // four friends highlights would fill the width; the last two then step by their own widths.
    const bool tablet = CommonFunction::getInstance().isTablet();
    // On a tablet 800 wide, a highlight of 160 has to fill 200, so the scale is 1.25.
    const float scale =
        tablet ? scaleToWidth(*sprite(tabPicture(0, "on")), screenSize().width / tabCount) : 1;
    const Size friends = tabs[0]->contentSize();
    Point at{scale * friends.width / 2, band->height() - scale * friends.height / 2};
    for (int index = 0; index < tabCount; ++index) {
        // With that scale and a friends tab of 160, the centres start at 100 and 300; a third tab
        // 150 wide then adds 187.5 and stands at 487.5.
        if (index > 0) at.x += scale * (tablet && index > 1 ? tabs[index]->width() : friends.width);
        tabs[index]->setScale(scale);
        tabs[index]->setPosition(at);
        tabHighlights[index] = add(bar, sprite(tabPicture(index, "on")),
                                   {.at = at, .scale = uniform(scale), .hidden = true, .z = z::barMark});
    }
    // Placed from the highlights, so this has to follow the loop.
    talkBadge = addTabBadge(bar, *tabHighlights[static_cast<int>(Tab::talk)]);
    talkBadgeCount = addBadgeCount(*talkBadge, badgeCountScale);
    presentBadge = addTabBadge(bar, *tabHighlights[static_cast<int>(Tab::presents)]);
    presentBadgeCount = addBadgeCount(*presentBadge, badgeCountScale);

    addStatusBarStrip(*menu, z::chrome);
    const auto header = addHeaderBand(bar, z::bar);
    titleLabel = add(bar, boldLabel("", 30), {.at = titlePlace(*header), .z = z::bar});
}

// The talk title depends on `doubleSpeedOn`, so the flag must be changed before this is called.
void GameScene::showTitleOf(Tab tab) {
    const bool hurried = tab == Tab::talk && doubleSpeedOn;
    titleLabel->setText(LocalizedString(hurried ? "TALK_TAG_2" : tabNames[static_cast<int>(tab)].title));
}

}  // namespace tessaroune
