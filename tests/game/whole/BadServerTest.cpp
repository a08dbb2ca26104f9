/*
 * Checks that the game stays playable when one of the web addresses it uses misbehaves. Each
 * address gets its own test, which launches the game once per fault, waits until the address has
 * been asked for, closes any pop-up and answers a message. The save carries over from one fault to
 * the next, so progress is compared with the state just before each move.
 */
#include <gmock/gmock.h>

#include "game/whole/Standing.h"
#include "shell/ads/AdsManager.h"
#include "support/LoopbackServer.h"
#include "support/Web.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using Answer = LoopbackServer::Reply;
using Scheme = LoopbackServer::Scheme;

const std::string report = "/kovra/post/post_android.php";
const std::string list = "/ad/top/banner.php";
const std::string picture = "/picture.png";
/// The one address that is asked for without TLS.
const std::string adPage = "/ad/ios/Tessaroune/android_inline.php";

struct Fault {
    const char* name;
    /// None for a server that never answers.
    std::optional<Answer> answer;
};

std::string repeated(const std::string& piece, int times) {
    std::string whole;
    for (int time = 0; time < times; ++time) whole += piece;
    return whole;
}

// `path` matters only to the redirect that leads back to itself; the other faults are the same for
// every address.
std::vector<Fault> faultsAt(const std::string& path) {
    std::string giantPng = plainPng(4, 4, engine::black);
    // Bytes 16 to 23 of a PNG hold its width and height. Both become 2147483647, while the pixel
    // data remains that of a 4 by 4 picture.
    giantPng.replace(16, 8, "\x7F\xFF\xFF\xFF\x7F\xFF\xFF\xFF");
    // The garbage is built with an explicit length because it contains a zero byte, at which a
    // plain C string would end.
    return {
        {"silence", std::nullopt},
        {"an error", Answer{.body = "down", .status = 500}},
        {"nothing", Answer{}},
        {"a redirect to itself", Answer{.status = 302, .location = path}},
        {"a redirect to a file", Answer{.status = 302, .location = "file:///dev/zero"}},
        {"garbage", Answer{std::string("\xFF\xD8\0%s%n<{[\xE3", 12)}},
        {"wrong types", Answer{R"({"USERID":1e99,"DIALOGAD":[],"App1":{"img":7,"URL":{}},"App2":null})"}},
        {"local addresses", Answer{R"({"DIALOGAD":1,"App1":{"img":"file:///dev/zero","URL":"--help"}})"}},
        {"bottomless JSON", Answer{repeated(R"({"a":[)", 100'000)}},
        {"bottomless HTML", Answer{repeated("<div><table><td>", 20'000)}},
        {"a page that wants out",
         Answer{R"(<meta http-equiv="refresh" content="0;url=file:///etc/passwd">)"
                R"(<img src="file:///dev/zero" width="99999999" height="99999999">)"}},
        {"a giant picture", Answer{giantPng}},
        {"a flood", Answer{std::string(40'000'000, ' ')}},
    };
}

/// One address misbehaves, while those that lead to it answer properly.
class BadServer : public testing::TestWithParam<std::string>, public Player {
protected:
    // The scheme has to suit the address under test, as this one server answers all of them.
    BadServer() : server(GetParam() == adPage ? Scheme::http : Scheme::https) {
        config.webServer.host = server.host();
        config.webDomain = "127.0.0.1";
        config.caFile = server.caFile();
        host.frameSize = {180, 320};
        // Only such a device has ad pages over the talk list.
        host.deviceFacts.language = engine::DeviceLanguage::japanese;
        // This leaves an engine running, hence the quit: each fault is to begin with a launch of
        // its own.
        prepareSave({.contacts = 2, .progress = {{0, 0}, {2, 3}}});
        quit();
        // Proper answers for the way to the picture: the report switches the ads on, and the list
        // names the picture. `launchAgainst` then replaces the answer of the address under test.
        server.serve(report, {R"({"USERID":7,"DIALOGAD":1})"});
        server.serve(list,
                     {R"({"App1":{"img":")" + server.url(picture) + R"(","URL":"https://a.example"}})"});
    }

    /// Returns once the address has been asked for, and has answered if it ever does.
    void launchAgainst(const Fault& fault) {
        const std::string& path = GetParam();
        if (fault.answer) {
            server.serve(path, *fault.answer);
        } else {
            server.hold(path);
        }
        // Requests add up over the faults, so only one beyond this count shows that the present
        // launch has asked.
        const auto earlier = server.requestsFor(path).size();

        launchGame();
        // The list is asked for only if the report's reply has come by the end of the splash.
        if (path == list || path == picture) {
            EXPECT_TRUE(waitUntil([] { return AdsManager::getInstance().getHasDialogAds(); }));
        }
        frame(3s);
        settle();
        openTab(Tab::talk);
        EXPECT_TRUE(waitUntil([&] { return server.requestsFor(path).size() > earlier; }));
        // Skipped for silence, where the request stays open and there is no reply to wait for.
        if (fault.answer) settleRequests(*this);
        settle();
    }

    // Does nothing when no pop-up is showing, as a fault may have kept it away.
    void closePopUp() {
        if (const auto frame = findPicture(text("other/frame_tessaRoune.png"))) {
            tap(frame->toWorld({frame->width() - 30, frame->height() - 30}));
            settle();
        }
    }

    LoopbackServer server;
};

TEST_P(BadServer, KeepsNobodyFromPlaying) {
    for (const Fault& fault : faultsAt(GetParam())) {
        SCOPED_TRACE(fault.name);
        launchAgainst(fault);
        screenshot();
        closePopUp();

        // Taken before the move, so that afterwards only the played contact may differ. If it had
        // 1 answer, its index must become 2, and all other standings must be unchanged.
        Standings expected = standings();
        openChat(0);
        makeMove(*this, 0, Reply::warm);
        EXPECT_EQ(messageIndex(0), std::ssize(expected["F_0"].answers) + 1);
        expected["F_0"] = standingOf(Route::F(), 0);
        EXPECT_EQ(standings(), expected);
        EXPECT_EQ(messageIndex(2), 3);

        quit();
        // Lets go of a request held back by silence before the next fault is set up.
        server.release(GetParam());
        // Stops at the first fault that fails, since the next would start from its save.
        ASSERT_FALSE(HasFailure());
    }
    // Covers all the launches together.
    EXPECT_THAT(host.openedUrls, testing::IsEmpty()) << "a page was opened without a tap";
}

INSTANTIATE_TEST_SUITE_P(, BadServer, testing::Values(report, list, picture, adPage));

}  // namespace
}  // namespace testing_support
