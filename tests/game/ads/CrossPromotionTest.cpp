/*
 * Checks the pop-up that promotes another app: when it appears, which app it shows, how it covers
 * the screen, and what makes it stay away. The constructor sets up the server's replies and plays
 * the first run, so a test's own runs are later launches. A run starts the game, lets the launch
 * requests settle, creates the pop-up from the server's list and waits for it to open. The tests
 * then tap at fixed points and read the opened addresses, the banner calls and the clicks that
 * reached a screen placed beneath.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "engine/ui/Widget.h"
#include "game/support/GameFixture.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "services/MakerServers.h"
#include "shell/ads/AdsManager.h"
#include "support/LoopbackServer.h"
#include "support/Web.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* reportPath = "/kovra/post/post_android.php";
constexpr const char* listPath = "/ad/top/banner.php";
constexpr engine::Color orange{240, 150, 60};
constexpr Point middle{320, 569};

/// The player's first run is over.
class CrossPromotion : public testing::Test, public GameFixture {
protected:
    // The replies have to stand before the run at the end, which already asks for the report. With
    // DIALOGAD at 1 the report allows the pop-up.
    CrossPromotion() {
        config.webServer.host = server.host();
        config.caFile = server.caFile();
        server.serve(reportPath, {R"({"DIALOGAD": 1})"});
        server.serve("/picture", {plainPng(500, 500, orange), "image/png"});
        server.serve(listPath, {"{" + app(1) + "," + app(2) + "," + app(3) + "}"});
        java();
        run();
    }

    std::string app(int number, const std::string& link = "https://store.example/") const {
        return engine::format(R"("App%d": {"img": "%s", "URL": "%s%d"})", number,
                              server.url("/picture").c_str(), link.c_str(), number);
    }

    /// A launch, up to the moment when the pop-up has opened over a screen that counts its clicks.
    void run() {
        engine::Scene& scene = startGame();
        const auto screen = std::make_shared<engine::Layout>(scene.contentSize());
        screen->setTouchEnabled(true);
        screen->setClickListener([this](engine::Widget&) { ++clicksBeneath; });
        scene.addChild(screen);
        // The report's answer must be in before the pop-up is asked for, since it decides whether
        // there will be one. Clearing the calls afterwards leaves the pop-up's own banner calls in
        // the record.
        settleRequests(*this);
        java().clearCalls();
        AdsManager::getInstance().createCrossPromotionAd(MakerServers::getInstance().crossPromotionList());
        settleRequests(*this);
        wait(0.5s);
    }

    /// The last character of the link that the picture opens, in each of some runs.
    std::string appsOfRuns(int runs) {
        host.openedUrls.clear();
        for (int i = 0; i < runs; ++i) {
            run();
            // The first tap opens the link and closes the pop-up. The second must open nothing
            // more, so a run adds at most one character to the result.
            tap(middle);
            tap(middle);
        }
        std::string apps;
        for (const std::string& url : host.openedUrls) apps += url.back();
        return apps;
    }

    std::shared_ptr<engine::Node> popUp() const {
        return findPicture(LocalizedString("other/frame_tessaRoune.png"));
    }

    // The closing button lies 36 and 34 inside the frame's upper right corner. The pop-up counts
    // as closed at once, but its node remains for the closing movement, hence the wait. There must
    // be a pop-up, because its frame is dereferenced.
    void close() {
        const engine::Rect bounds = popUp()->worldBounds();
        tap({bounds.maxX() - 36, bounds.maxY() - 34});
        EXPECT_FALSE(isShowing());
        wait(0.5s);
        EXPECT_FALSE(popUp());
    }

    static bool isShowing() { return AdsManager::getInstance().isCrossPromotionAdShowing(); }

    LoopbackServer server;
    int clicksBeneath = 0;
};

TEST_F(CrossPromotion, EachRunAfterTheFirstPromotesTheNextAppIfTheReportAllowsIt) {
    // The constructor's run was the first, and it did not even ask for the list.
    EXPECT_THAT(server.requestsFor(listPath), IsEmpty());
    EXPECT_EQ(appsOfRuns(7), "1231231");
    // The stored number is the position of the next app, counted from zero: seven runs over three
    // apps end on app 1 and leave 7 % 3 = 1.
    EXPECT_EQ(DataManager::getInstance().loadData("KEY_ADS_CROSSPROMOTION_LC", -1), 1);
    EXPECT_EQ(server.requestsFor(listPath).at(0).target,
              "/ad/top/banner.php?os=android&pn=com.quillmoor.tessaroune&cat=4&l=cn&s=desktop");

    // App1 is no object and takes up no position. In the remaining list of apps 2 and 3, the
    // stored position 1 is app 3, and the next runs wrap to 2 and back to 3.
    server.serve(listPath, {R"({"App1": "none", )" + app(2) + "," + app(3) + "}"});
    EXPECT_EQ(appsOfRuns(3), "323");
    // A negative stored position must still lead to an app in the list.
    DataManager::getInstance().saveData("KEY_ADS_CROSSPROMOTION_LC", -9);
    EXPECT_EQ(appsOfRuns(1), "3");

    server.serve(reportPath, {"{}"});
    EXPECT_EQ(appsOfRuns(1), "");
}

TEST_F(CrossPromotion, BlocksTheScreenAndHidesTheBannerUntilItIsClosed) {
    run();
    saveScreenshot("cross-promotion");
    EXPECT_TRUE(isShowing());
    EXPECT_EQ(colorAt(middle.x, middle.y), orange);
    EXPECT_EQ(colorAt(1, 1), colorAt(639, 1137));
    // Taps beside the picture neither reach the screen beneath nor close the pop-up. The banner is
    // hidden once and comes back only after closing.
    tap({1, 1});
    tap({639, 1137});
    EXPECT_EQ(clicksBeneath, 0);
    EXPECT_THAT(java().calls("hideAdmobBanner"), ElementsAre("hideAdmobBanner(0)"));
    EXPECT_THAT(java().calls("showAdmobBanner"), IsEmpty());

    close();
    tap(middle);
    EXPECT_EQ(clicksBeneath, 1);
    EXPECT_THAT(java().calls("showAdmobBanner"), ElementsAre("showAdmobBanner(0)"));
    EXPECT_THAT(host.openedUrls, IsEmpty());

    // In the China release the picture opens the configured page instead of the app's link.
    java().answer("isChinaRelease", "true");
    appsOfRuns(1);
    EXPECT_THAT(host.openedUrls, ElementsAre(config.chinaCrossPromotionPage));
}

TEST_F(CrossPromotion, AReplyThatOutlivesWhatAskedForItIsDropped) {
    for (const char* slow : {listPath, "/picture"}) {
        SCOPED_TRACE(slow);
        // A full run would wait for requests to settle while the reply is being held, so the steps
        // are done singly here. The count taken before tells the new request from those of earlier
        // rounds.
        startGame();
        settleRequests(*this);
        server.hold(slow);
        const std::size_t before = server.requestsFor(slow).size();
        AdsManager::getInstance().createCrossPromotionAd(MakerServers::getInstance().crossPromotionList());
        ASSERT_TRUE(waitUntil([&] { return server.requestsFor(slow).size() > before; }));

        // The manager goes away while its request is still open. The late reply must not touch it
        // or open a pop-up.
        AdsManager::destroyInstance();
        server.release(slow);
        settleRequests(*this);
        wait(0.5s);
        EXPECT_FALSE(popUp());
    }
}

TEST_F(CrossPromotion, AUselessListGivesNoPopUp) {
    // The file exists and is a valid picture, so its scheme is the reason for turning it down.
    const std::string localPicture =
        "file://" + dataFolder.write("local.png", plainPng(9, 9, orange)).string();
    for (const std::string& list : std::vector<std::string>{
             "{}", "[]", "<html>", R"({"App1": {"img": 1}})", R"({"App1": {"img": ")" + localPicture + "\"}}",
             R"({"App1": {"img": ")" + server.url("/missing") + "\"}}"}) {
        server.serve(listPath, {list});
        run();
        EXPECT_FALSE(isShowing() || popUp()) << list;
    }
}

TEST_F(CrossPromotion, TheListFollowsNoRedirectToAnotherServer) {
    LoopbackServer other;
    other.serve(listPath, {"{" + app(1) + "}"});
    // Both servers' certificates are accepted, so a failed handshake cannot be what keeps the
    // second server's log empty.
    config.caFile = caFileOfBoth(dataFolder, server, other);
    server.serve(listPath, {.status = 307, .location = other.url(listPath)});
    run();
    EXPECT_THAT(other.requests(), IsEmpty());
    EXPECT_FALSE(isShowing() || popUp());
}

TEST_F(CrossPromotion, NoPictureKeepsThePlayerFromClosingItAndNoLinkOpensAFile) {
    // An oversized picture, a very wide one and bytes that are no picture. The pop-up opens for
    // all three with its button within reach, unlike for a picture that the server does not have.
    for (const std::string& picture :
         {plainPng(2000, 2400, orange), plainPng(5000, 1, orange), std::string("no picture")}) {
        server.serve("/picture", {picture, "image/png"});
        run();
        ASSERT_TRUE(popUp());
        tap({1, 1});
        close();
    }
    server.serve("/picture", {plainPng(500, 500, orange), "image/png"});
    server.serve(listPath, {"{" + app(1, "file:///bin/") + "}"});
    run();
    tap(middle);
    EXPECT_FALSE(isShowing());
    EXPECT_THAT(host.openedUrls, IsEmpty());
}

}  // namespace
}  // namespace testing_support
