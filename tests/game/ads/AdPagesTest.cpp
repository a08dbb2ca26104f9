/*
 * Runs the ad web views against a loopback server and checks where they lie in the scene, what
 * they load, which links stay inside them and when they load again. The fixture points the game's
 * web host at the server before the game starts. A test then shows an ad, taps links by their
 * visible text and lets the requests settle before it looks at the scene, the server's request log
 * or the addresses opened outside. The click ad's results come back through the listener that the
 * fixture implements. A derived fixture repeats the setup over https.
 */
#include <gmock/gmock.h>

#include "game/support/GameFixture.h"
#include "services/MakerServers.h"
#include "shell/ads/AdsManager.h"
#include "support/LoopbackServer.h"
#include "support/Web.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using engine::Rect;
using engine::WebView;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Panels 2 to 7 load the inline page, and panels 0 and 1 the native one.
constexpr const char* inlinePage = "/ad/ios/Tessaroune/android_inline.php";
constexpr const char* nativePage = "/ad/ios/Tessaroune/android_native.php";

class AdPages : public testing::Test, public GameFixture, public AdsClickListener {
protected:
    // The configuration must be complete before start, because the launch already sends requests.
    // The maker's domain is the loopback address, so the same server reached as "localhost" counts
    // as a different host, which the link test uses.
    explicit AdPages(LoopbackServer::Scheme scheme = LoopbackServer::Scheme::http) : server(scheme) {
        host.deviceFacts.language = engine::DeviceLanguage::japanese;
        config.webServer.host = server.host();
        config.webDomain = "127.0.0.1";
        config.caFile = server.caFile();
    }

    // The scene is borrowed from the running game and replaced at the next start, so pointers and
    // views taken before a second start must not be used after it.
    void start() {
        scene = &startGame();
        settleRequests(*this);
    }

    static AdsManager& ads() { return AdsManager::getInstance(); }

    /// The web view in the scene with this tag, or null.
    std::shared_ptr<WebView> view(int tag) const {
        // Needs start to have run, since the scene is null before. The first child with the tag
        // decides: if it is no web view, the cast gives null and the search does not go on. The
        // callers dereference the result directly.
        for (const auto& child : scene->children()) {
            if (child->tag() == tag) return std::dynamic_pointer_cast<WebView>(child);
        }
        return nullptr;
    }

    void follow(const std::string& text) {
        tapText(text);
        settleRequests(*this);
    }

    // The wait lets a retry timer fire, and the settling lets the request it started finish.
    void waitAndLoad(Seconds span) {
        wait(span);
        settleRequests(*this);
    }

    // The trailing space keeps results apart, so "OK NG " shows both the order and the number of
    // calls.
    void onAdsClickOK() override { outcomes += "OK "; }
    void onAdsClickNG() override { outcomes += "NG "; }

    LoopbackServer server;
    engine::Scene* scene = nullptr;
    std::string outcomes;
};

TEST_F(AdPages, ThePanelsLieOverTheirRowsAndShowTheirRoutesPages) {
    // Restarts the game for each layout, so that the new height and language are in force from the
    // launch on. The bounds are copied out by tag, which keeps them comparable after the next
    // start has replaced the scene.
    const auto panels = [&](float screenHeight) {
        host.frameSize = {640, screenHeight};
        start();
        ads().showWebViewAds(scene, true);
        std::map<int, Rect> bounds;
        for (const auto& child : scene->children()) bounds[child->tag()] = child->worldBounds();
        return bounds;
    };
    const Rect corner{0, 0, 140, 140};
    // Turns a centre line into a rectangle across the full width: row(874) reaches from 816 to
    // 932.
    const auto row = [](float centerY, float height = 116) {
        return Rect{0, centerY - height / 2, 640, height};
    };
    EXPECT_EQ(panels(1136), (std::map<int, Rect>{{0, corner},
                                                 {1, corner},
                                                 {2, row(874)},
                                                 {3, row(402)},
                                                 {4, row(244)},
                                                 {5, row(874, 118)},
                                                 {6, row(402)},
                                                 {7, row(244)}}));
    for (const int id : {0, 1}) EXPECT_EQ(view(id)->url(), server.url(nativePage) + (id == 1 ? "?s=f" : ""));
    for (int id = 2; id <= 7; ++id)
        EXPECT_EQ(view(id)->url(), server.url(inlinePage) + (id >= 5 ? "?s=f" : ""));
    // On the shorter screen, panel 3 lies on the row that panels 4 and 7 have on the taller one.
    EXPECT_EQ(panels(960).at(3), row(244));
    // The offset counts from the panel's own row and does not add up: after 5 and then 10 the
    // centre is 244 + 10 = 254, not 259.
    ads().setWebviewPos(3, 5);
    ads().setWebviewPos(3, 10);
    EXPECT_EQ(view(3)->worldBounds(), row(254));

    // Outside Japanese the row panels are missing and the two corner ones remain. In the China
    // release there are none.
    host.deviceFacts.language = engine::DeviceLanguage::english;
    EXPECT_EQ(panels(1136), (std::map<int, Rect>{{0, corner}, {1, corner}}));
    java().answer("isChinaRelease", "true");
    EXPECT_THAT(panels(1136), IsEmpty());
}

TEST_F(AdPages, WithoutAHostNothingIsRequestedOrDrawn) {
    config.webServer.host.clear();
    start();
    ads().showWebViewAds(scene, true);
    ads().setHasDialogAds(true);
    ads().createCrossPromotionAd(MakerServers::getInstance().crossPromotionList());
    // Two minutes leave room for several of the thirty-second retries, so a timer that ignored the
    // empty host would show up here.
    wait(2min);
    EXPECT_FALSE(engine::HttpClient::getInstance().hasStarted());
    // The middle of the 140 by 140 corner where panels 0 and 1 would lie.
    EXPECT_EQ(colorAt(70, 70), engine::black);
}

TEST_F(AdPages, APanelKeepsOnlyTheMakersAndTheAdNetworksLinksInside) {
    // The maker's address stands in the query alone, so a plain search through the link would take
    // it for the maker's own.
    const std::string lookalike = "http://evil.example/?127.0.0.1";
    std::string networkPage = server.url("/network");
    networkPage.replace(networkPage.find("127.0.0.1"), 9, "localhost");
    config.ads.imobileHosts = {"localhost"};
    server.serve(inlinePage, {"<a href='" + lookalike + "'>Evil</a> <a href='file:///etc/passwd'>File</a> " +
                              "<a href='/go'>Store</a> <a href='/own'>Own</a>"});
    server.redirect("/go", "https://store.example/app");
    server.serve("/own", {"<a href='" + networkPage + "'>Network</a>"});
    server.serve("/network", {"Arrived<div style='height: 500px'></div>"});
    // Nobody has tapped anything here.
    server.redirect(nativePage, "https://uninvited.example/");
    start();
    EXPECT_FALSE(sees("Own"));

    ads().showWebViewAds(scene, 2);
    // Evil and the store redirect open outside and leave the panel where it was, otherwise the
    // next link could not be tapped. The file link opens nowhere. Own and Network load inside the
    // panel, one after the other.
    for (const char* link : {"Evil", "File", "Store", "Own", "Network"}) follow(link);
    EXPECT_THAT(host.openedUrls, ElementsAre(lookalike, "https://store.example/app"));
    // The zoom makes up for the pixel ratio: 640 / (640 * (2 / 2)) is 1 at a ratio of 2, and at a
    // ratio of 1 it is 2.
    EXPECT_THAT(view(2)->evaluatedScripts(),
                ElementsAre("javascript:(function() { document.body.style.zoom = (640.000000 / (640.000000 * "
                            "(window.devicePixelRatio / 2))); })()",
                            testing::HasSubstr("touchmove")));
    // The 500-pixel block makes the page taller than its panel, yet the drag must not scroll the
    // text away.
    drag(view(2)->position(), view(2)->position() + engine::Point{0, 200});
    EXPECT_TRUE(sees("Arrived"));
}

TEST_F(AdPages, TheMakersDomainCoversItsSubdomainsAndNoLookalike) {
    config.webDomain = "maker.example";
    startStage();
    const MakerServers& servers = MakerServers::getInstance();
    EXPECT_TRUE(servers.isMakerPage("https://ads.maker.example/page"));
    // The first host ends with the domain but lacks the dot before it, the second begins with it,
    // and in the third it is the user name in front of the real host. The comparison therefore has
    // to use the parsed host and a dot boundary.
    for (const char* other : {"http://evilmaker.example/", "http://maker.example.evil.example/",
                              "http://maker.example@evil.example/"}) {
        EXPECT_FALSE(servers.isMakerPage(other)) << other;
    }
}

TEST_F(AdPages, APanelThatFailsOrIsPausedTriesAgainAfterThirtySeconds) {
    start();
    ads().showWebViewAds(scene, 0);
    waitAndLoad(29s);
    // The count stays at two just before thirty seconds have passed and reaches three just after.
    // The panel stays hidden for as long as its page fails.
    EXPECT_EQ(server.requestsFor(nativePage).size(), 2);
    waitAndLoad(2s);
    EXPECT_EQ(server.requestsFor(nativePage).size(), 3);
    EXPECT_FALSE(view(0)->isVisible());

    server.serve(nativePage, {"<a href='/own'>Own</a>"});
    waitAndLoad(31s);
    // Taps on a paused panel are lost, not saved up: no request for the link follows, even after
    // resuming. Resuming costs one more load of the panel's page, and as that load succeeds, five
    // minutes add no further one.
    ads().pause();
    follow("Own");
    follow("Own");
    ads().resume();
    waitAndLoad(5min);
    EXPECT_THAT(server.requestsFor("/own"), IsEmpty());
    EXPECT_EQ(server.requestsFor(nativePage).size(), 5);
}

TEST_F(AdPages, AClickAdHidesTheOtherAdsAndGrantsItsRewardOnce) {
    server.serve(inlinePage, {"Panel"});
    server.serve("/click-reward", {"<a href='/click-reward/2'>Next</a>"});
    // "/_NG_OK" begins with "/_NG", so the longer ending has to be told apart from the shorter one
    // for Yes to count as OK.
    server.serve(
        "/click-reward/2",
        {"<a href='/_NG_OK'>Yes</a> <a href='/_NG'>No</a> <a href='https://shop.example/'>Shop</a>"});
    // Sets up the Java side before the launch. Without it the game plays on without Java, and no
    // banner calls would be recorded.
    java();
    start();
    ads().createClickAd(20, server.url("/click-reward"), {400, 300}, {320, 600});
    settleRequests(*this);
    ads().setAdsClickListener(this);
    ads().showBanner(1);
    ads().showWebViewAds(scene, 2);
    ads().showWebViewAds(scene, 3);
    // Panel 3 is hidden by request before the click ad comes, so it must not return when the ad
    // goes. The single "Panel" text expected later checks that.
    ads().hideWebViewAds(3);

    ads().showClickAd(scene, 20);
    EXPECT_TRUE(ads().isInterrupting());
    EXPECT_FALSE(sees("Panel"));
    EXPECT_THAT(java().calls(), Contains("hideAdGenerationBanner(1)"));
    // Next stays inside the ad and Shop opens outside. The second Yes gives nothing, while No is
    // still reported after it. The interruption is over once an answer has come, even though the
    // ad has not been hidden yet.
    for (const char* link : {"Next", "Shop", "Yes", "Yes", "No"}) follow(link);
    EXPECT_EQ(outcomes, "OK NG ");
    EXPECT_THAT(host.openedUrls, ElementsAre("https://shop.example/"));
    EXPECT_FALSE(ads().isInterrupting());

    java().clearCalls();
    ads().hideClickAd();
    settleRequests(*this);
    EXPECT_THAT(java().calls(), ElementsAre("showAdGenerationBanner(1)"));
    EXPECT_THAT(visibleTexts(), ElementsAre("Panel"));
    // A second showing begins at the ad's first page again, not at the page with the answers.
    ads().showClickAd(scene, 20);
    EXPECT_THAT(visibleTexts(), ElementsAre("Next"));
}

TEST_F(AdPages, AClickAdThatFailsTriesAgainAfterThirtySeconds) {
    start();
    ads().createClickAd(20, server.url("/click-reward"), {400, 300}, {320, 600});
    ads().showClickAd(scene, 20);
    settleRequests(*this);
    waitAndLoad(29s);
    EXPECT_FALSE(view(20)->isVisible());
    // One request covers creating, showing and the first 29 seconds, so showing the ad does not
    // load it again.
    EXPECT_EQ(server.requestsFor("/click-reward").size(), 1);
    waitAndLoad(2s);
    EXPECT_EQ(server.requestsFor("/click-reward").size(), 2);
}

// The base constructor has already given the game the server's certificate file, so changing the
// scheme is enough.
class SecureAdPages : public AdPages {
protected:
    SecureAdPages() : AdPages(LoopbackServer::Scheme::https) {}
};

TEST_F(SecureAdPages, TheMoreAppsPageAndTheIconStripLoadAtLaunchAndTakeTheirPlaces) {
    server.serve("/app/apps2.php", {"<a href='/second'>Apps</a>"});
    server.serve("/second", {"Second"});
    server.serve("/ad/android/house_top/", {"<a href='https://store.example/'>Icon</a>"});
    java();
    start();
    // The path alone finds the request, and the comparison then covers the whole query, including
    // its order. Nothing has been shown yet, so the launch itself must have loaded both pages.
    EXPECT_EQ(server.requestsFor("/app/apps2.php").at(0).target,
              "/app/apps2.php?l=ja&os=android&pn=com.quillmoor.tessaroune");
    EXPECT_EQ(server.requestsFor("/ad/android/house_top/").at(0).target,
              "/ad/android/house_top/?pn=com.quillmoor.tessaroune&l=ja");

    ads().showMoreApp(*scene);
    // The screen is 1138 high here, so the page leaves 50 free at the top. The icon strip at the
    // top starts at 1138 - 100 = 1038.
    EXPECT_EQ(scene->children().at(0)->worldBounds(), (Rect{0, 0, 640, 1088}));
    follow("Apps");
    EXPECT_TRUE(sees("Second"));
    ads().hideMoreApp();

    ads().showWebViewIcon(*scene, Gravity::top);
    EXPECT_EQ(scene->children().at(0)->worldBounds(), (Rect{0, 1038, 640, 100}));
    ads().showWebViewIcon(*scene, Gravity::bottom);
    EXPECT_EQ(scene->children().at(0)->worldBounds(), (Rect{0, 0, 640, 100}));
    // No click ad 99 was created, but showing it still hides the other ads, and hiding it brings
    // the strip back for the taps below.
    ads().showClickAd(scene, 99);
    EXPECT_FALSE(sees("Icon"));
    ads().hideClickAd();

    ads().pause();
    // This tap falls into the pause and must open nothing, so the one opened address comes from
    // the tap after resuming.
    follow("Icon");
    ads().resume();
    follow("Icon");
    EXPECT_THAT(host.openedUrls, ElementsAre("https://store.example/"));
    ads().hideWebViewIcon();
    EXPECT_THAT(scene->children(), IsEmpty());
}

}  // namespace
}  // namespace testing_support
