#include "services/Heart.h"

#include <gmock/gmock.h>

#include "game/support/GameFixture.h"
#include "services/DataManager.h"
#include "support/LoopbackServer.h"
#include "support/Web.h"

namespace testing_support {
namespace {

using namespace tessaroune;

constexpr const char* path = "/mossbrindle/getCurrentTime.php";
constexpr int interval = 1800;

class Hearts : public testing::Test, public GameFixture {
protected:
    Hearts() {
        config.timeServer = {server.host(), "mossbrindle:secret"};
        config.caFile = server.caFile();
        launchAt(1000);
    }

    void setClock(std::int64_t time) { java().answer("getCurrentTime", std::to_string(time)); }

    void launchAt(std::int64_t time) {
        setClock(time);
        startStage();
        heart.emplace().init(5, interval);
    }

    void askServer(const std::string& reply, int status = 200) {
        server.serve(path, {.body = reply, .status = status});
        heart->setCanGetServerTime(true);
        settleRequests(*this);
    }

    static std::string stored(const char* key) { return DataManager::getInstance().loadData(key, "none"); }

    /// The hearts, and the seconds to the next.
    std::pair<int, int> state() { return {heart->getHeartCount(), heart->getTimerCountToNextHeart()}; }

    LoopbackServer server;
    std::optional<Heart> heart;
};

TEST_F(Hearts, GrowBackBetweenRunsUpToTheMaximum) {
    EXPECT_EQ(stored("HEART_COUNT") + " " + stored("HM_LAST_SAVE_TIME"), "5 1000");
    setClock(2000);
    for (const int impossible : {0, -1, 6}) EXPECT_FALSE(heart->removeHeart(impossible));
    EXPECT_TRUE(heart->removeHeart(2));
    setClock(2500);
    EXPECT_TRUE(heart->removeHeart(1));
    EXPECT_EQ(state(), std::pair(2, 1300));

    launchAt(2000 + 2 * interval + 100);
    EXPECT_EQ(state(), std::pair(4, interval - 100));
    launchAt(100'000);
    EXPECT_EQ(state(), std::pair(5, interval));

    // Loading again must not lose what the first load credited.
    heart->removeHeart(1);
    setClock(200'000);
    heart->loadData();
    heart->loadData();
    EXPECT_EQ(heart->getHeartCount(), 5);
}

TEST_F(Hearts, ATickAddsOneThatIsDue) {
    heart->removeHeart(4);
    setClock(1000 + interval - 1);
    heart->tick();
    EXPECT_EQ(state(), std::pair(1, 1));

    setClock(1000 + 2 * interval);
    for (const int broken : {0, -5}) {
        heart->setSecondPerHeart(broken);
        heart->tick();
    }
    heart->setSecondPerHeart(interval);
    heart->tick();
    EXPECT_EQ(state(), std::pair(2, 0));
    heart->tick();
    heart->tick();
    EXPECT_EQ(state(), std::pair(3, interval));

    heart->addHeart(1, true);
    EXPECT_EQ(state(), std::pair(4, 2 * interval));
    heart->addHeart(10, true);
    EXPECT_EQ(state(), std::pair(14, 2 * interval));
}

TEST_F(Hearts, MovingTheDevicesClockGainsNone) {
    askServer(R"({"timeInString": "900"})");
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method + " " + request.target + request.body, std::string("POST ") + path);
    EXPECT_EQ(request.headers.at("Authorization"), "Basic bW9zc2JyaW5kbGU6c2VjcmV0");
    EXPECT_EQ(stored("HM_DIFF_TIME"), "100");

    launchAt(1000);
    heart->removeHeart(3);
    setClock(5000);
    server.serve(path, {R"({"timeInString": "1300"})"});
    heart->setCanGetServerTime(true);
    heart->updateServerTime();
    heart->tick();
    EXPECT_EQ(state(), std::pair(2, 0));
    settleRequests(*this);
    heart->tick();
    EXPECT_EQ(state(), std::pair(2, interval - 400));
    EXPECT_TRUE(hasLogged("HeartManager - cheat time: 3600"));
    EXPECT_EQ(server.requests().size(), 2);

    heart->addHeart(3, false);
    heart->removeHeart(1);
    EXPECT_EQ(stored("HM_LAST_SAVE_TIME"), "1400");

    // A failure suspends the correction.
    askServer("", 503);
    EXPECT_TRUE(hasLogged("error buffer: status 503"));
    EXPECT_EQ(state(), std::pair(4, interval - 3600));
}

TEST_F(Hearts, AReplyWithoutATimeIsAFailureAndOneForAHeartThatHasGoneIsDropped) {
    for (const char* reply : {"", "[]", "{}", R"({"timeInString": 900})", R"({"timeInString": ""})",
                              R"({"timeInString": "-900"})", R"({"timeInString": "2017-10-13"})",
                              R"({"timeInString": "9000000000000000000"})"}) {
        askServer(reply);
        EXPECT_EQ(stored("HM_HAS_DT_RECORD"), "none") << reply;
    }
    server.serve(path, {R"({"timeInString": "900"})"});
    heart->updateServerTime();
    heart.reset();
    settleRequests(*this);
    EXPECT_EQ(stored("HM_HAS_DT_RECORD"), "none");

    config.timeServer.host.clear();
    launchAt(1000);
    heart->setCanGetServerTime(true);
    EXPECT_EQ(state(), std::pair(5, interval));
}

TEST_F(Hearts, FollowNoRedirectToAnotherServer) {
    LoopbackServer other;
    other.serve(path, {R"({"timeInString": "900"})"});
    config.caFile = caFileOfBoth(dataFolder, server, other);
    launchAt(1000);
    server.serve(path, {.status = 307, .location = other.url(path)});
    heart->setCanGetServerTime(true);
    settleRequests(*this);
    EXPECT_THAT(other.requests(), testing::IsEmpty());
    EXPECT_EQ(stored("HM_HAS_DT_RECORD"), "none");
}

}  // namespace
}  // namespace testing_support
