/*
 * Plays the settings tab: language, reminders, sharing, support mail, store, promotions and the
 * place for an ad. The fixture opens the tab from a prepared save, scrolls to a button and taps
 * it. The outcome is then read from the screen, the saved entries, the recorded Java calls or the
 * addresses the host was asked to open. The store that a promotion leads to depends on the
 * device's language and the release, which are set before the tab is opened.
 */
#include <gmock/gmock.h>

#include "game/support/Player.h"
#include "support/LoopbackServer.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using engine::DeviceLanguage;
using testing::ElementsAre;
using testing::HasSubstr;

// The order matters: promotionTargets pairs each picture with the config's promotion at the same
// index, and a language shows a leading part of the list.
constexpr std::array promotionPictures{"other/app_ads.png", "other/app_ads2.png", "other/app_ads4.png",
                                       "other/app_quince.png", "Ads/img.png"};

class SettingsTab : public testing::Test {
protected:
    // Two messages of progress give the language test a conversation to find again after the
    // switch.
    void open(Language language = Language::english) {
        player.startFromSave({.language = language, .progress = {{.message = 2}}});
        player.openTab(Tab::other);
    }

    void tap(const char* picture) { player.scrollToAndTap(Player::withPicture(Player::text(picture))); }

    /// Taps each promotion, and tells for each whether it led to the "china" store or "elsewhere".
    std::vector<std::string> promotionTargets() {
        // Japanese, because it is the language that shows all five promotions.
        open(Language::japanese);
        std::vector<std::string> targets;
        for (std::size_t index = 0; index < promotionPictures.size(); ++index) {
            tap(promotionPictures[index]);
            const auto& app = player.config.promotions[index];
            // Reads the latest address, so the tap must have opened one. An address that fits
            // neither page is returned as it is, and so appears in the failure.
            const std::string url = player.host.openedUrls.back();
            targets.emplace_back(url == app.chinaStorePage ? "china"
                                 : url == app.redirectPage ? "elsewhere"
                                                           : url);
        }
        return targets;
    }

    Player player;
};

TEST_F(SettingsTab, ANewLanguageReachesEveryScreenAndKeepsTheProgress) {
    open();
    // Kept from before the switch, because Player::text answers in the current language.
    const std::string englishTitle = Player::text("OTHER_TAG");
    player.switchLanguage(Language::traditionalChinese);
    EXPECT_FALSE(player.sees(englishTitle));
    EXPECT_TRUE(player.sees(Player::text("OTHER_TAG")));
    EXPECT_TRUE(player.seesPicture("btn_other_language3_on.png"));
    // The one step counted is the opening of the tab. Building the screens anew must not add to
    // it.
    EXPECT_EQ(saved::showNendCount().load(), 1);
    EXPECT_EQ(saved::mySelectLanguage().load(), Language::traditionalChinese);

    player.openChat(0);
    EXPECT_THAT(player.chatTexts(), testing::IsSupersetOf({Player::talkName(0), Player::message(0, 2)}));
    // The chat must not just show the old message in the new language but also take an answer.
    player.answer(Reply::warm);
}

TEST_F(SettingsTab, TheLanguageDecidesWhichPromotionsThereAre) {
    // The number is how many of the pictures, taken from the front, the language shows: with 4,
    // the indices 0 to 3 are found and 4 is not.
    for (const auto& [language, count] :
         {std::pair{Language::japanese, 5U}, {Language::simplifiedChinese, 4U}, {Language::english, 3U}}) {
        open(language);
        for (std::size_t index = 0; index < promotionPictures.size(); ++index) {
            const auto found = player.scrollTo(Player::withPicture(Player::text(promotionPictures[index])));
            EXPECT_EQ(found != nullptr, index < count) << promotionPictures[index];
        }
    }
}

TEST_F(SettingsTab, TheReminderSwitchIsKept) {
    open();
    player.tapPicture("other/btn_push_on.png");
    player.relaunch();
    player.openTab(Tab::other);
    EXPECT_FALSE(saved::isPushUpOn().load());
    player.tapPicture("other/btn_push_off.png");
    EXPECT_TRUE(saved::isPushUpOn().load());
    EXPECT_FALSE(player.seesPicture("other/btn_push_off.png"));
}

TEST_F(SettingsTab, SharesWritesToSupportAndOpensTheStore) {
    auto& java = player.java();
    java.mute("showGameShare");
    java.mute("showGameShareMail");
    // The version comes back in the subject of the support mail below.
    java.answer("getPackageVersion", "4.2");
    open();
    java.clearCalls();

    tap("other/btn_other_twitter.jpg");
    EXPECT_THAT(
        java.calls("setGameShareInfo"),
        ElementsAre(HasSubstr(Player::text("TEXT_SHARE_DESC_end") + ", " + Player::text("URL_SHARE_ANDROID") +
                              ", " + Player::text("TEXT_SHARE_HASHTAG"))));
    EXPECT_EQ(java.calls("showGameShare").size(), 1);

    tap("other/btn_other_mail.jpg");
    EXPECT_THAT(java.calls("showGameShareMail"),
                ElementsAre(HasSubstr(player.config.supportAddress + ", Tessaroune Android v4.2, " +
                                      Player::text("TEXT_HELP_MAIL_ENTER_CONTENT"))));

    tap("other/btn_other_review.jpg");
    // Exactly one address: neither sharing nor the mail may have opened a page.
    EXPECT_THAT(player.host.openedUrls, ElementsAre(testing::StartsWith(player.config.storeAddress)));
}

TEST_F(SettingsTab, APromotionOpensItsAppOrAPageThatSuitsTheDevice) {
    EXPECT_THAT(promotionTargets(), testing::Each("elsewhere"));
    // Changed after a first round, and promotionTargets starts the game again, so the new language
    // takes effect. The fifth promotion leads elsewhere even so.
    player.host.deviceFacts.language = DeviceLanguage::simplifiedChinese;
    EXPECT_THAT(promotionTargets(), ElementsAre("china", "china", "china", "china", "elsewhere"));

    // An app that is installed is opened by its package instead of through a store page.
    player.java().answer("isAppInstalled", "true");
    tap(promotionPictures[1]);
    EXPECT_THAT(player.java().calls("openOtherApp"),
                ElementsAre(HasSubstr(player.config.promotions[1].packageId)));
}

TEST_F(SettingsTab, TheChinaReleaseLeadsToItsOwnStore) {
    // The release decides for the first three even without a Chinese device, while the fourth,
    // which follows the device's language above, goes elsewhere.
    player.config.chinaRelease = true;
    player.java();
    EXPECT_THAT(promotionTargets(), ElementsAre("china", "china", "china", "elsewhere", "elsewhere"));
    tap("other/btn_other_review.jpg");
    EXPECT_EQ(player.host.openedUrls.back(), player.config.chinaStorePage);
}

TEST_F(SettingsTab, TheHiddenMoreAppsButtonOpensAPageThatTheBackKeyCloses) {
    const LoopbackServer server;
    player.config.webServer.host = server.host();
    open();
    const std::string moreApps = Player::text("other/btn_other_moreApp.png");
    EXPECT_FALSE(player.seesPicture(moreApps));
    EXPECT_FALSE(player.seesPicture(Player::text("other/btn_other_FB.jpg")));

    // The button exists but is hidden. Showing it and hiding its siblings leaves nothing that
    // could take the tap in its place.
    for (const auto& part :
         player.findPicture(Player::text("other/btn_other_mail.jpg"))->parent()->children()) {
        part->setVisible(pictureOf(*part) == moreApps);
    }
    // Tries to go to the friends tab and looks for the player's name there. If the page takes the
    // touch, the name does not appear. The call has an effect of its own: once the page is gone,
    // it leaves the friends tab open.
    const auto coversTheTabs = [this] {
        player.openTab(Tab::friends);
        return !player.sees("Alex");
    };
    player.tapPicture(moreApps);
    EXPECT_TRUE(coversTheTabs());
    player.pressBack();
    EXPECT_FALSE(coversTheTabs());
}

TEST_F(SettingsTab, ItsLinesFollowTheButtonsBesideThem) {
    // The sizes are made unequal, so that a line placed by the wrong button would miss its mark.
    player.replacePictures(
        {{"en/other/btn_other_review.jpg", {252, 116}}, {"en/other/btn_other_mail.jpg", {212, 156}}});
    open();
    const auto share = player.findPicture(Player::text("other/btn_other_twitter.jpg"));
    const auto review = player.findPicture(Player::text("other/btn_other_review.jpg"));
    const auto mail = player.findPicture(Player::text("other/btn_other_mail.jpg"));
    std::vector<Point> across;
    std::vector<Point> upright;
    // Both kinds of line use the same picture, and the one that runs across is stretched beyond
    // its own width.
    for (const auto& line : Player::findAll(Player::withPicture("other/line.jpg"))) {
        (line->scale().x > 1 ? across : upright).push_back(line->position());
    }
    // Stops here if a line is missing, because the checks below index into the lists.
    ASSERT_EQ(across.size(), 2);
    ASSERT_EQ(upright.size(), 2);
    EXPECT_FLOAT_EQ(across[1].y, share->y() - share->height() - mail->height() / 2);
    EXPECT_FLOAT_EQ(upright[0].x, share->x() + share->width() / 2);
    // The review button is 252 wide, so this line stands 126 to the left of its centre.
    EXPECT_FLOAT_EQ(upright[1].x, review->x() - review->width() / 2);
}

TEST_F(SettingsTab, KnowsWhetherThePlaceForAnAdIsInSight) {
    open();
    // The cast to a reference throws if the first child is another kind of node, which fails the
    // test instead of going on with a wrong scene.
    const auto& home = dynamic_cast<GameScene&>(*engine::director().runningScene()->children().at(0));
    EXPECT_FALSE(home.checkWebview()) << "it stands out of the top of its row";
    const auto places = Player::findAll(
        [](const Node& node) { return dynamic_cast<const engine::Layout*>(&node) && node.width() == 140; });
    ASSERT_EQ(places.size(), 1);
    // Shrunk to 100 by 100, the place fits into its row, and the answer turns to true without any
    // scrolling.
    places[0]->setContentSize({100, 100});
    EXPECT_TRUE(home.checkWebview());
    // Drags the list 200 up, which carries the place out of sight.
    player.drag({320, 500}, {320, 700});
    EXPECT_FALSE(home.checkWebview());

    const auto list = scrollView({200, 200}, 400);
    // The place reaches from 260 to 260 + 140 = 400, the very top of the content, so it just fits
    // the view. One unit of scrolling is enough to cut it.
    const auto place = add(*list, std::make_shared<engine::Layout>(Size{200, 140}), {.at = {0, 260}});
    EXPECT_TRUE(GameScene::canSeeScrollNative(*list, *place));
    list->setOffset(list->offset() + 1);
    EXPECT_FALSE(GameScene::canSeeScrollNative(*list, *place));
}

}  // namespace
}  // namespace testing_support
