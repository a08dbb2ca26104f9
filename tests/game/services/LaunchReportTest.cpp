#include <gmock/gmock.h>

#include "game/support/GameFixture.h"
#include "services/KOVRA.h"
#include "shell/ads/AdsManager.h"
#include "support/LoopbackServer.h"
#include "support/Web.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;

constexpr const char* path = "/kovra/post/post_android.php";

class LaunchReport : public testing::Test, public GameFixture {
protected:
    LaunchReport() {
        config.webServer = {server.host(), "admin:pass1234"};
        config.caFile = server.caFile();
    }

    /// A whole launch, with this reply to its report.
    void launchWith(const std::string& reply, int status = 200) {
        server.serve(path, {.body = reply, .status = status});
        startGame();
        settleRequests(*this);
    }

    void reportAgain(const std::string& reply) {
        server.serve(path, {reply});
        KOVRA::getInstance().logIn();
        KOVRA::getInstance().logIn();
        settleRequests(*this);
    }

    static int storedId() { return engine::store().getInt("device_id", 0); }
    static bool allowsPopUp() { return AdsManager::getInstance().getHasDialogAds(); }

    LoopbackServer server;
};

TEST_F(LaunchReport, SendsTheFormAndCarriesTheAssignedIdFromThenOn) {
    java().answer("getPackageVersion", "1.2");
    java().answer("getOSVersion", "6.1+deb");
    java().answer("getModelName", "R&D 100% é&id=7");
    host.deviceFacts.language = engine::DeviceLanguage::japanese;
    launchWith(R"({"USERID": 123, "DIALOGAD": false})");
    EXPECT_TRUE(allowsPopUp());

    const auto report = server.requestsFor(path).at(0);
    EXPECT_EQ(report.method + " " + report.target, "POST /kovra/post/post_android.php");
    EXPECT_EQ(report.body,
              "pn=com.quillmoor.tessaroune&pv=1.2&ov=6.1%2Bdeb&lang=ja&model=R%26D 100%25 é%26id%3D7&json=1");
    EXPECT_THAT(
        report.headers,
        ElementsAre(Pair("Accept", "*/*"), Pair("Authorization", "Basic YWRtaW46cGFzczEyMzQ="),
                    Pair("Content-Length", std::to_string(report.body.size())),
                    Pair("Content-Type", "application/x-www-form-urlencoded"), Pair("Host", server.host())));
    EXPECT_FALSE(hasLogged("pass1234") || hasLogged("YWRtaW46"));

    host.deviceFacts.language = engine::DeviceLanguage::simplifiedChinese;
    java().answer("getModelName", "PC");
    config.webServer.credential.clear();
    launchWith("{}");
    EXPECT_THAT(server.requestsFor(path).at(1).body, EndsWith("&lang=en&model=PC&json=1&id=123"));
    EXPECT_FALSE(server.requestsFor(path).at(1).headers.contains("Authorization"));
    EXPECT_FALSE(allowsPopUp());
}

TEST_F(LaunchReport, TakesOnlyTheFirstReplyThatIsAnObjectWithStatus200) {
    launchWith(R"({"USERID": 1, "DIALOGAD": 1})", 201);
    reportAgain(R"([{"USERID": 2}])");
    reportAgain(R"({"USERID": 3)");
    EXPECT_EQ(storedId(), 0);

    reportAgain(R"({"USERID": 4})");
    reportAgain(R"({"USERID": 5, "DIALOGAD": 1})");
    EXPECT_EQ(storedId(), 4);
    EXPECT_FALSE(allowsPopUp());
    EXPECT_EQ(server.requestsFor(path).size(), 5);

    for (const std::string id : {"\"9\"", "9.5", "null", "4294967305"}) {
        launchWith(R"({"DIALOGAD": null, "USERID": )" + id + "}");
        EXPECT_EQ(storedId(), 4) << id;
        EXPECT_TRUE(allowsPopUp());
    }
}

TEST_F(LaunchReport, FollowsNoRedirectToAnotherServer) {
    LoopbackServer other;
    other.serve(path, {R"({"USERID": 7})"});
    config.caFile = caFileOfBoth(dataFolder, server, other);

    server.serve(path, {.status = 307, .location = other.url(path)});
    startGame();
    settleRequests(*this);
    EXPECT_THAT(other.requests(), IsEmpty());
    EXPECT_EQ(storedId(), 0);
}

}  // namespace
}  // namespace testing_support
