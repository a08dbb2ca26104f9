/*
 * Checks the web view against real HTTP servers on the local machine: what it draws, which links
 * and redirects it follows, and what it refuses. A test serves pages, loads one, and lets
 * `settleRequests` run the engine until the requests are done. By then the view's callbacks have
 * filled `events` with lines such as "finish /page". Drawing is checked by single pixels and
 * visible text, and the servers' request lists show what was really fetched.
 */
#include "engine/ui/WebView.h"

#include <gmock/gmock.h>

#include "engine/net/HttpClient.h"
#include "engine/ui/Widget.h"
#include "support/LoopbackServer.h"
#include "support/Web.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color red{200, 40, 60};
constexpr Color green{40, 160, 90};
// The same value as CSS's `navy`, so pixels can be compared with the styles below.
constexpr Color navy{0, 0, 128};

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

/// A view of 640 x 1000 at the foot of the screen, over a widget that counts its clicks.
class Web : public testing::Test, public Driver {
protected:
    Web() {
        Scene& scene = startStage();
        // Fills the scene and is added before the view, so it is clicked only where the view lets
        // a touch through.
        const auto beneath = std::make_shared<Layout>(scene.contentSize());
        beneath->setTouchEnabled(true);
        beneath->setClickListener([this](Widget&) { ++clicksBeneath; });
        scene.addChild(beneath);

        view = std::make_shared<WebView>();
        view->setContentSize({640, 1000});
        // The view is centred here and so covers x = 0 to 640 and y = 0 to 1000. At two units to a
        // CSS pixel the page is 320 wide and 500 high.
        view->setPosition({320, 500});
        view->setShouldStartCallback([this](WebView&, const std::string& url) {
            // Noted before the answer, so refused addresses appear in the list too.
            note("start", url);
            return allows;
        });
        view->setDidFinishCallback([this](WebView&, const std::string& url) { note("finish", url); });
        view->setDidFailCallback([this](WebView&, const std::string& url) { note("fail", url); });
        scene.addChild(view);
    }

    void note(const std::string& event, const std::string& url) {
        // Drops this server's address, whose port can differ between runs; other addresses stay
        // whole.
        events.push_back(event + " " +
                         (url.starts_with(server.url("")) ? url.substr(server.url("").size()) : url));
    }

    void show(const std::string& html) {
        // Serves each new page under the same path, so the events read "/page" in all the tests.
        server.serve("/page", {html});
        view->loadUrl(server.url("/page"));
        settleRequests(*this);
    }

    void follow(const std::string& text) {
        // Leaves only what the tap itself causes.
        events.clear();
        tapText(text);
        settleRequests(*this);
    }

    /// `x` and `y` are in CSS pixels from the view's top-left corner.
    Color shownAt(float x, float y) { return colorAt(2 * x, 1000 - 2 * y); }

    LoopbackServer server{LoopbackServer::Scheme::http};
    std::shared_ptr<WebView> view;
    std::vector<std::string> events;
    bool allows = true;
    int clicksBeneath = 0;
};

TEST_F(Web, RendersMarkupStyleSheetsAndPictures) {
    // The sheet imports itself as well, and loading must still come to an end. Addresses in it are
    // relative to /css/, not to the page.
    server.serve("/css/main.css", {R"(@import url(more.css); @import url(main.css);
        body { margin: 0; font-size: 14px; color: #333 }
        h1 { margin: 0; padding: 0 10px; font-size: 20px; line-height: 40px; color: white }
        .app { height: 60px; padding: 10px; border-bottom: 2px solid navy }
        .app img { float: left; width: 60px; margin-right: 10px }
        .tiles { height: 20px; background: url(tile.png) }
        .cut { height: 10px; overflow: hidden } .cut div { height: 50px; background: navy }
        p, table { margin: 8px 10px } td { border: 1px solid gray; padding: 2px 8px })",
                                   "text/css"});
    server.serve("/css/more.css", {"h1 { background: navy }", "text/css"});
    server.serve("/css/tile.png", {plainPng(7, 7, green), "image/png"});
    server.serve("/icon.png", {plainPng(16, 16, red), "image/png"});
    show(
        R"(<html><head><title>Title</title><link rel="stylesheet" href="css/main.css"><script>hidden</script></head>
        <body><h1>More apps</h1>
        <div class="app"><img src="icon.png"><b>Quince</b> <s>$2</s> free<br>A game of pears and patience.
          <a href="/get">Get it now</a></div>
        <div class="tiles"></div><div class="cut"><div></div></div><img src="missing.png">
        <p>ひらがなとカタカナだけのながいぶんしょうも、がめんのはばでおりかえします。漢字も同じです。</p>
        <ul><li>Bullets</li></ul><ol><li>Numbers</li></ol>
        <table><tr><th>Name<th>Stars<tr><td>Quince<td>★★★★</table></body></html>)");
    saveScreenshot("web-view");

    // The missing picture doesn't make the page fail.
    EXPECT_THAT(events, ElementsAre("finish /page"));
    EXPECT_TRUE(sees("patience."));
    EXPECT_FALSE(sees("Title") || sees("hidden"));
    EXPECT_EQ(shownAt(300, 20), navy);
    // The heading takes y = 0 to 40 and the padding 10 more, so the picture, scaled from 16 to 60,
    // covers x = 10 to 70 and y = 50 to 110. This is just inside its far corner.
    EXPECT_EQ(shownAt(68, 108), red);
    // The box ends with its border at 40 + 10 + 60 + 10 = 120 to 122.
    EXPECT_EQ(shownAt(300, 121), navy);
    // The tiles cover y = 122 to 142 and must repeat up to the right edge at 320.
    EXPECT_EQ(shownAt(318, 140), green);
    EXPECT_EQ(shownAt(300, 150), navy);
    // The cut box ends at 152, though the block inside it is 50 high.
    EXPECT_EQ(shownAt(318, 155), white);
    // With y pointing up, a smaller y is further down: the paragraph has wrapped, although it has
    // no spaces to break at.
    EXPECT_LT(findText("お")->worldBounds().y, findText("ひ")->worldBounds().y);
}

TEST_F(Web, ScrollsAndFollowsOnlyTheLinksThatAreTappedAndAllowed) {
    server.serve("/next", {"<p>Arrived</p><div style='height: 900px'></div>"});
    server.redirect("/hop", "/next");
    show("<a href='hop'>First</a><div style='height: 600px'></div><a href='hop'><b>Last</b></a>");
    EXPECT_FALSE(sees("Last"));

    const Point first = findText("First")->worldBounds().center();
    // This drag starts on a link and must not follow it. The next one scrolls down to the last
    // link.
    drag(first, first - Point{0, 300});
    drag({320, 100}, {320, 900});
    EXPECT_THAT(events, ElementsAre("finish /page"));

    allows = false;
    follow("Last");
    // The rule was asked and refused, so no request may go out.
    EXPECT_THAT(events, ElementsAre("start /hop"));
    EXPECT_THAT(server.requestsFor("/hop"), IsEmpty());

    allows = true;
    follow("Last");
    // The rule is asked again for the redirect's target, not only for the link's own address.
    EXPECT_THAT(events, ElementsAre("start /hop", "start /next", "finish /next"));
    EXPECT_TRUE(sees("Arrived"));
    view->reload();
    settleRequests(*this);
    // One request from the link and one from reloading, so the reload is not answered from memory.
    EXPECT_EQ(server.requestsFor("/next").size(), 2);
    EXPECT_EQ(clicksBeneath, 0);
}

TEST_F(Web, AnHttpsPageLeadsToNothingOverPlainHttp) {
    LoopbackServer secure;
    // Without this certificate the client would not accept the test server's own.
    HttpClient::getInstance().setCaFile(secure.caFile());
    server.serve("/style.css", {"body { background: navy }", "text/css"});
    server.serve("/red.png", {plainPng(9, 9, red), "image/png"});
    server.serve("/plain", {"Plain"});
    secure.serve("/page",
                 {"<link rel='stylesheet' href='" + server.url("/style.css") + "'><img src='" +
                  server.url("/red.png") + "'><p>Secure <a href='" + server.url("/plain") + "'>Link</a>"});
    secure.redirect("/down", server.url("/plain"));

    view->loadUrl(secure.url("/page"));
    settleRequests(*this);
    EXPECT_TRUE(sees("Secure"));
    // Neither the picture nor the style sheet arrives, as both are on the plain server, but the
    // page itself is shown.
    EXPECT_EQ(shownAt(4, 4), white);
    EXPECT_EQ(shownAt(300, 400), white);
    follow("Link");
    EXPECT_EQ(events.back(), "fail /plain");

    // A redirect down to plain HTTP ends like the link above, and the plain server hears of
    // neither.
    view->loadUrl(secure.url("/down"));
    settleRequests(*this);
    EXPECT_EQ(events.back(), "fail /plain");
    EXPECT_FALSE(sees("Plain"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Web, WithoutARuleOnlyATapTakesItToAnotherServer) {
    // With no callback the view decides by itself: a redirect to another server is refused after
    // `loadUrl`, but followed after a tap. One within the same server is followed either way.
    view->setShouldStartCallback(nullptr);
    LoopbackServer other(LoopbackServer::Scheme::http);
    other.serve("/away", {"Away"});
    server.redirect("/out", other.url("/away"));
    server.redirect("/in", "/inside");
    server.serve("/inside", {"Inside"});

    view->loadUrl(server.url("/out"));
    settleRequests(*this);
    EXPECT_THAT(other.requests(), IsEmpty());
    view->loadUrl(server.url("/in"));
    settleRequests(*this);
    EXPECT_TRUE(sees("Inside"));

    show("<a href='out'>Out</a>");
    follow("Out");
    EXPECT_TRUE(sees("Away"));
}

TEST_F(Web, WithoutAPageItDrawsNothingTakesNoTouchesAndCostsNothing) {
    view->loadUrl("");
    view->reload();
    // Neither an empty address nor a reload without a page may start the HTTP client.
    EXPECT_FALSE(HttpClient::hasInstance());

    view->loadUrl(server.url("/missing"));
    settleRequests(*this);
    EXPECT_THAT(events, ElementsAre("fail /missing"));
    // After a failed first load the scene shows through, and the tap reaches the widget beneath.
    EXPECT_EQ(shownAt(100, 100), black);
    tap({320, 500});
    EXPECT_EQ(clicksBeneath, 1);

    view->setBlankUntilLoaded(true);
    EXPECT_EQ(shownAt(100, 100), white);
    tap({320, 500});
    // Once blank, the view is white and keeps the tap, so the count stays at 1.
    EXPECT_EQ(clicksBeneath, 1);
}

TEST_F(Web, AnAbandonedLoadNeverReports) {
    server.serve("/slow", {"Slow"});
    view->loadUrl(server.url("/slow"));
    // The new load replaces the slow one, which must neither be shown nor noted.
    show("Fast");
    EXPECT_TRUE(sees("Fast"));

    view->loadUrl(server.url("/slow"));
    view->removeFromParent();
    // Gives up the last reference while the request is still under way, so its answer comes when
    // the view is gone.
    view.reset();
    settleRequests(*this);
    EXPECT_THAT(events, ElementsAre("finish /page"));
}

TEST_F(Web, APageReachesNoLocalFile) {
    const std::string picture = "file://" + dataFolder.write("red.png", plainPng(99, 99, red)).string();
    const std::string document = "file://" + dataFolder.write("secret.html", "Secret").string();
    // The link is set to the right, away from the pixel where the picture would be.
    show("<img src='" + picture + "'><p style='text-align: right'><a href='" + document + "'>Open</a>");
    EXPECT_EQ(shownAt(20, 20), white);
    follow("Open");
    // The rule allows the address, but that alone doesn't open a local file. The old page stays on
    // show.
    EXPECT_THAT(events, ElementsAre("start " + document, "fail " + document));
    EXPECT_TRUE(sees("Open"));
}

TEST_F(Web, AHostilePageIsRefusedOrCutDownToSize) {
    // Each page goes too far in one way: nested blocks, number of paragraphs, length of text,
    // nested floats, nested tables, or a cell that spans two thousand million columns.
    for (const std::string& html :
         {repeated("<div>", 9000), repeated("<p>a", 50'000), repeated("words ", 200'000),
          repeated("<div style='float: left'>a ", 60), repeated("<table><tr><td>a ", 15),
          std::string("<table><td colspan=2000000000>")}) {
        events.clear();
        show(html);
        EXPECT_THAT(events, ElementsAre("fail /page")) << html.substr(0, 30);
    }
    // Each answer leads back to the same address, so only a limit on redirects ends it.
    server.redirect("/loop", "/loop");
    view->loadUrl(server.url("/loop"));
    settleRequests(*this);
    EXPECT_EQ(events.back(), "fail /loop");

    server.serve("/dot", {plainPng(1, 1, green), "image/png"});
    // This page is cut down instead of refused. Its one-pixel tile must cover what is visible
    // without the work growing with the page's height.
    std::string html = "<body style='background: url(dot); height: 900000000px; font-size: 90000px'>";
    // The numbers make 500 different addresses, so a shared download can't explain the low count
    // below.
    for (int i = 0; i < 500; ++i) html += "<img src='/picture?" + std::to_string(i) + "'>";
    show(html);
    EXPECT_EQ(shownAt(300, 400), green);
    EXPECT_LE(server.requestsFor("/picture").size(), 100);
}

}  // namespace
}  // namespace testing_support
