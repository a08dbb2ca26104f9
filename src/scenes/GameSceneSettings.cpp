/*
 * Builds the settings page, a scrolling column of action buttons, language choices, the reminder
 * switch and promotions. setupOtherNode first fills a loose node from the top down, each part
 * reading the place of the one above, and then sums the heights to size the scroll view that
 * receives it. Because the origin is the column's top, places within it are negative. The reminder
 * switch and the ad panel are kept as members: showPushSwitch redraws the first, and checkWebview
 * measures the second.
 */
#include <utility>

#include "engine/core/Strings.h"
#include "scenes/GameScene.h"
#include "shell/bridge/CommonFunction.h"

// The rows hang down from the origin of one node, which is placed at the top of the list once their height
// is known.

namespace tessaroune {
namespace {

constexpr float languageButtonScale = 0.6F;
// The size of the place whose visibility checkWebview tests.
constexpr Size adPanelSize{140, 140};

/// The last promotion is narrower than the others, and stands further off.
constexpr float promotionGap = 20;
constexpr float lastPromotionGap = 30;
constexpr float lastPromotionWidth = 512;

/// What the list allows for all its gaps together.
constexpr float roomForGaps = 120;

// Places a part by a single point and leaves the anchor at its default, whereas `hang` fixes the
// top edge.
template <class T>
std::shared_ptr<T> put(Node& rows, std::shared_ptr<T> part, Point at, Point scale = uniform(1)) {
    return add(rows, std::move(part), {.at = at, .scale = scale, .z = z::overlay});
}

/// Hangs a part from `top`, in the middle of the screen.
template <class T>
std::shared_ptr<T> hang(Node& rows, std::shared_ptr<T> part, float top, float scale = 1) {
    return add(
        rows, std::move(part),
        {.at = {screenCenter().x, top}, .anchor = anchor::top, .scale = uniform(scale), .z = z::overlay});
}

}  // namespace

void GameScene::setupOtherNode() {
    Node& tab = newTabRoot(settingsNode, Tab::other, false);
    addBackdrop(tab, z::overlay);
    const float width = screenSize().width;
    const auto rows = group();

    // The returned height is needed at once, since the strip hangs from the row's lower edge.
    const float actionHeight = addActionRow(*rows);
    const auto strip = sprite(LocalizedString("other/list_border_other.png"));
    hang(*rows, strip, -actionHeight, scaleToWidth(*strip, width));
    const auto languages = hang(*rows, sprite("other/frame_other_language.png"), below(*strip).y);
    addLanguageChoices(*languages);

    const auto reminders = sprite(LocalizedString("other/frame_push.png"));
    const float reminderScale = scaleToWidth(*reminders, width);
    // The distance is the frame's own scaled height and is measured to its centre, so a frame 80
    // high leaves 40 free above it.
    put(*rows, reminders, below(*languages, reminderScale * reminders->height()), uniform(reminderScale));
    // The switch takes the strip's scale, not that of the reminder frame behind it.
    addReminderSwitch(*rows, reminders->y(), strip->scale().x);

    // Starts from the switch's lower edge, so addReminderSwitch must have created `pushSwitch` by
    // now.
    const float promotionsHeight = addPromotions(*rows, below(*pushSwitch).y);

    // The list has room for three rows of actions, of which only the first is in use.
    const float height = 3 * actionHeight + boxOf(*strip).height + languages->height() +
                         boxOf(*reminders).height + promotionsHeight + roomForGaps;
    settingsScrollView = add(tab, scrollView({width, belowHeader() - footerHeight}, height),
                             {.at = {screenCenter().x, footerHeight}, .z = z::bar});
    // The top of the scrolled area becomes the column's origin, which brings the negative places
    // into view.
    add(*settingsScrollView, rows, {.at = {0, settingsScrollView->innerSize().height}, .z = z::overlay});
}

/// Returns the row's height.
float GameScene::addActionRow(Node& rows) {
    const auto action = [](const char* picture, OnTap onTap) {
        return button(LocalizedString(picture), std::move(onTap));
    };
    const auto share = action("other/btn_other_twitter.jpg", tweetBtnCallback);
    const Size cell = share->contentSize();
    // Counts columns from the middle of the screen and rows from the top, in cells of the share
    // button's size. Halves give the middle of a row: with cells of 200 by 150, at(1, 0.5) is 200
    // right of the middle and 75 down.
    const auto at = [cell](float column, float row) {
        return Point{screenCenter().x + column * cell.width, -row * cell.height};
    };

    put(rows, share, at(-1, 0.5F));
    const auto review = put(rows, action("other/btn_other_review.jpg", reviewBtnCallback), at(1, 0.5F));
    const auto mail = put(rows, action("other/btn_other_mail.jpg", emailBtnCallback), at(0, 0.5F));
    // The ad panel shares the middle cell with the mail button and is added after it.
    settingsAdPanel = put(rows, std::make_shared<engine::Layout>(adPanelSize), at(0, 0.5F));
    // `at` gives the middle of a cell, so the panel must be placed by its centre.
    settingsAdPanel->setAnchor(anchor::center);

    // This release hides its second row.
    put(rows, action("other/btn_other_moreApp.png", [this] { appBtnCallback(); }), at(0, 1.5F))
        ->setVisible(false);
    // Though hidden, this button is still needed, because its height sets the length of the
    // upright lines.
    const auto social = put(rows, action("other/btn_other_FB.jpg", fbBtnCallback), at(1, 1.5F));
    social->setVisible(false);

    // The lines are placed by the buttons beside them: the second under the middle one's height, the right
    // one on the review button's left edge.
    const auto addLine = [&rows](Point center, Point size) {
        // The wanted size is passed as the scale, which suits a picture one unit wide and high.
        put(rows, sprite("other/line.jpg"), center, size);
    };
    const Point across{screenSize().width, 1};
    // Three button heights, centred on the second row, span all three rows.
    const Point upright{1, 3 * social->height()};
    addLine(at(0, 1), across);
    addLine(at(0, 1.5F) - Point{0, mail->height() / 2}, across);
    addLine(at(-0.5F, 1.5F), upright);
    addLine({at(1, 1.5F).x - review->width() / 2, at(0, 1.5F).y}, upright);
    return cell.height;
}

// Places the choices in the frame's own coordinates, counted back from its right edge, so the last
// language keeps its place however many there are.
void GameScene::addLanguageChoices(Node& frame) {
    const bool tablet = CommonFunction::getInstance().isTablet();
    const float y = frame.height() / 2;
    add(frame, sprite(LocalizedString("other/txt_other_language.png")),
        {.at = {tablet ? 90.0F : 120.0F, y}, .anchor = anchor::left, .z = z::overlay});

    for (int index = 0; index < languageCount; ++index) {
        const auto language = static_cast<Language>(index);
        const bool chosen = language == game.mySelectLanguage;
        // The pictures are numbered from 1 in the order of `Language`, so index 0 when chosen uses
        // "other/btn_other_language1_on.png".
        const auto picture = [index](bool on) {
            return engine::format("other/btn_other_language%d_%s.png", index + 1, on ? "on" : "off");
        };
        auto& choice = languageButtons[index];
        choice = button(picture(chosen), picture(true), [this, language] { languageBtnCallback(language); });
        // The language in use takes no taps, so it cannot be chosen again.
        choice->setTouchEnabled(!chosen);

        const float pitch = languageButtonScale * choice->width() + (tablet ? 10.0F : 5.0F);
        // On a phone, with a frame of 640 and buttons 100 wide, the pitch is 65: the last centre
        // is at 570 and the one before at 505.
        const float x =
            frame.width() - (tablet ? 0.0F : 5.0F) - pitch * static_cast<float>(languageCount - index);
        put(frame, choice, {x, y}, uniform(languageButtonScale));
    }
}

void GameScene::addReminderSwitch(Node& rows, float y, float scale) {
    pushSwitch = sprite("");
    // The picture has to be chosen before the next step, which reads its width.
    showPushSwitch();
    put(rows, pushSwitch, {screenSize().width - scale * pushSwitch->width(), y}, uniform(scale));
    // An invisible button over the sprite takes the taps, while the sprite alone shows the state.
    put(rows, button("other/btn_push_on.png", [this] { pushBtnCallback(); }), pushSwitch->position())
        ->setOpacity(transparent);
}

// Reads the saved setting, so a change has to be saved before this is called.
void GameScene::showPushSwitch() {
    pushSwitch->setPicture(saved::isPushUpOn().load() ? "other/btn_push_on.png" : "other/btn_push_off.png");
}

/// Returns the height of their pictures together, without the gaps.
float GameScene::addPromotions(Node& rows, float top) const {
    float total = 0;
    // Each call moves `top` down, so the order of calls is the order on screen. From -900 with a
    // gap of 20, a promotion 100 high hangs at -920 and leaves `top` at -1020. Only the 100 goes
    // into `total`.
    const auto addPromotion = [&](const std::shared_ptr<SmartButton>& promotion, float scale, float gap) {
        hang(rows, promotion, top - gap, scale);
        top = below(*promotion).y;
        total += boxOf(*promotion).height;
    };

    const auto first = button(LocalizedString("other/app_ads.png"), promo1BtnCallback);
    // The first picture's scale serves all but the last promotion, so those pictures should be
    // equally wide.
    const float scale = scaleToWidth(*first, screenSize().width);
    addPromotion(first, scale, promotionGap);
    addPromotion(button(LocalizedString("other/app_ads2.png"), promo2BtnCallback), scale, promotionGap);
    addPromotion(button(LocalizedString("other/app_ads4.png"), promo3BtnCallback), scale, promotionGap);
    if (game.mySelectLanguage == Language::japanese) {
        addPromotion(button("Ads/img.png", promo5BtnCallback), scale, promotionGap);
    }
    // English shows three promotions, Japanese five and any other language four. The gaps reach at
    // most 4 * 20 + 30 = 110, within `roomForGaps`.
    if (game.mySelectLanguage != Language::english) {
        const auto last = button(LocalizedString("other/app_quince.png"), promo4BtnCallback);
        addPromotion(last, scaleToWidth(*last, lastPromotionWidth), lastPromotionGap);
    }
    return total;
}

// Two opposite corners are enough, since a rectangle that holds both holds everything between
// them. With a view from 0 to 500, a panel from 450 to 590 fails on its far corner.
bool GameScene::canSeeScrollNative(const engine::ScrollView& view, const Node& layout) {
    const Rect visible = view.worldBounds();
    const Rect box = layout.worldBounds();
    return visible.contains({box.x, box.y}) && visible.contains({box.maxX(), box.maxY()});
}

// Both members are set by setupOtherNode, which must have run before this is asked.
bool GameScene::checkWebview() const {
    return canSeeScrollNative(*settingsScrollView, *settingsAdPanel);
}

}  // namespace tessaroune
