#include "services/TimeManager.h"

#include <gmock/gmock.h>

#include "game/support/GameFixture.h"
#include "support/LoopbackServer.h"
#include "support/Web.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using testing::ElementsAre;

class TimeTracker : public testing::Test, public GameFixture, public TimeUpdateListener {
protected:
    TimeTracker() {
        startStage();
        time().setTimeUpdateListener(this);
    }

    static TimeManager& time() { return TimeManager::getInstance(); }

    void onTimeUpdated(const SmartTime& now) override {
        heard.push_back("at " + std::to_string(now.timestamp));
    }
    void onSleepTime(std::int64_t seconds) override { heard.push_back("slept " + std::to_string(seconds)); }

    void stampFromServer(const std::string& kind, LoopbackServer::Reply reply) {
        server.serve("/time", std::move(reply));
        time().setServer(server.url("/time"));
        time().updateTime(kind);
        settleRequests(*this);
    }

    LoopbackServer server{LoopbackServer::Scheme::http};
    std::vector<std::string> heard;
};

TEST_F(TimeTracker, MeasuresTheTimeAwayOverMidnight) {
    std::tm evening{};
    strptime("2024-02-28 23:59:30", "%F %T", &evening);
    evening.tm_isdst = -1;
    host.clock = static_cast<double>(std::mktime(&evening));

    time().pause();
    host.clock += 75;
    time().resume();
    host.clock += 1;
    time().updateTime("other");
    EXPECT_THAT(heard, ElementsAre("slept 75", "at 20240229000045", "at 20240229000046"));
    EXPECT_EQ(time().getTime(), (SmartTime{2024, 2, 29, 0, 0, 46, 20240229000046}));
}

TEST_F(TimeTracker, TakesItsStampsFromAServer) {
    stampFromServer("pause", {"20171013185201"});
    stampFromServer("resume", {.body = "20171013190000", .status = 500});
    stampFromServer("resume", {" \n20171014185203.9 and more"});
    EXPECT_THAT(heard, ElementsAre("slept 86402", "at 20171014185203"));

    for (const char* useless : {"20171013185200", "", "soon", "nan", "0x1300000000ff", "1e300",
                                "9000000000000000000", "-20171013185201"}) {
        stampFromServer("update", {"20171013185201"});
        stampFromServer("update", {useless});
        EXPECT_EQ(time().getTime(), SmartTime{}) << useless;
    }
}

TEST_F(TimeTracker, FollowsNoRedirectToAnotherServer) {
    LoopbackServer other{LoopbackServer::Scheme::http};
    other.serve("/time", {"20171013185201"});
    stampFromServer("update", {.status = 307, .location = other.url("/time")});
    EXPECT_THAT(other.requests(), testing::IsEmpty());
    EXPECT_EQ(time().getTime(), SmartTime{});
}

}  // namespace
}  // namespace testing_support
