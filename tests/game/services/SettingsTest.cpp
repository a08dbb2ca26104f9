#include <gmock/gmock.h>

#include <limits>

#include "game/support/GameFixture.h"
#include "game/support/RecordingPlugins.h"
#include "services/DataManager.h"
#include "services/SaveKeys.h"
#include "shell/Game.h"

namespace tessaroune {
namespace {

using namespace testing_support;
using engine::store;
using testing::ElementsAre;

struct Settings : testing::Test, GameFixture {
    Settings() { startStage(); }
    static DataManager& data() { return DataManager::getInstance(); }
};

// The entries were made by a separate implementation, with the shipped key.
TEST_F(Settings, WritesAndReadsTheStoredFormatAcrossARelaunch) {
    data().saveData("text", "はな🌸");
    data().saveData("empty", "");
    data().saveData("int", -7);
    data().saveData("float", 12345678.0F);
    data().saveData("double", 0.1);
    data().saveData("bool", false);
    data().saveData("plain", 2.0F, false);
    startStage();

    EXPECT_EQ(store().getString("text"), "L6W3VQtfWMb5Y2zmJ+1HCQ==");
    EXPECT_EQ(store().getString("empty"), "AAAAAA==");
    EXPECT_EQ(store().getString("int"), "2lj6s4svLrA=");
    EXPECT_EQ(store().getString("float"), "R5OAy+aDvXuNBYFFSrbkLQ==");
    EXPECT_EQ(store().getString("double"), "GEABc9dvzGU=");
    EXPECT_EQ(store().getString("bool"), "ka7Ne/Z8egg=");
    EXPECT_EQ(store().getString("plain"), "2");

    EXPECT_EQ(data().loadData("text", "other"), "はな🌸");
    EXPECT_EQ(data().loadData("empty", "other"), "");
    EXPECT_EQ(data().loadData("int", 0), -7);
    EXPECT_EQ(data().loadData("float", 0.0F), 12345680.0F);
    EXPECT_EQ(data().loadData("double", 0.0), 0.1);
    EXPECT_FALSE(data().loadData("bool", true));
    EXPECT_EQ(data().loadData("plain", 0, false), 2);

    config.cipherKey = "another key";
    EXPECT_EQ(data().loadData("text", "other"), "");
}

TEST_F(Settings, MissingEntriesGiveTheDefaultAndDamagedOnesDoNot) {
    EXPECT_EQ(data().loadData("key", "0"), "0");
    EXPECT_EQ(data().loadData("key", 5), 5);
    EXPECT_EQ(data().loadData("key", 0.5F), 0.5F);
    EXPECT_FALSE(data().loadData("key", false));

    store().setString("key", "garbage");
    EXPECT_EQ(data().loadData("key", "0"), "");
    EXPECT_EQ(data().loadData("key", 5), -1);
    EXPECT_EQ(data().loadData("key", 0.5F), 0);
    EXPECT_TRUE(data().loadData("key", false));
    EXPECT_EQ(data().loadData("key", "garbage"), "garbage");
}

TEST_F(Settings, ReadsNumbersAsFarAsTheyGo) {
    constexpr float largest = std::numeric_limits<float>::max();
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
        bool asBool;
    };
    for (const auto& [text, asInt, asFloat, asBool] : std::vector<Case>{
             {"007", 7, 7, true},
             {"00", 0, 0, false},
             {" \t+2.5kg", 2, 2.5F, true},
             {"-.5", -1, -0.5F, true},
             {"0e", 0, 0, false},
             {"2147483648", -1, 2147483648.0F, true},
             {"-1e39", -1, -largest, true},
             {"1e-99", 1, 0, true},
             {"inf", -1, 0, true},
             {"+-3", -1, 0, true},
         }) {
        SCOPED_TRACE(text);
        data().saveData("key", text);
        EXPECT_EQ(data().loadData("key", 9), asInt);
        EXPECT_EQ(data().loadData("key", 9.0F), asFloat);
        EXPECT_EQ(data().loadData("key", !asBool), asBool);
    }
}

TEST_F(Settings, CloudModeSavesOneDocumentAndDatabaseModeNothing) {
    startGame();
    engine::GameServicesListener& game = Game::getInstance();
    auto& plugins = RecordingPlugins::install();
    data().saveData("a", 1);

    data().setStorageMode(StorageMode::Cloud);
    data().saveData("a", 2);
    data().saveData("b", "say \"hi\"");
    EXPECT_EQ(data().loadData("a", 9), 9);
    for (const char* noObject : {"[1]", "7", "{\"c\":", ""}) game.onLoadGameData(noObject, "");
    game.onLoadGameData(R"({"deep":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}", "");
    game.onLoadGameData(R"({"c":"refused"})", "no connection");
    data().saveData("a", 3);
    game.onLoadGameData(std::string(R"({ "c": "4" })") + '\0' + "rest", "");
    data().saveData("a", true);

    data().setStorageMode(StorageMode::Database);
    data().saveData("a", 5);
    EXPECT_EQ(data().loadData("a", 9), 9);

    EXPECT_THAT(plugins.requests, ElementsAre(R"(saveGame TestCloud {"a":"2"})",
                                              R"(saveGame TestCloud {"a":"2","b":"say \"hi\""})",
                                              R"(saveGame TestCloud {"a":"3","b":"say \"hi\""})",
                                              R"(saveGame TestCloud {"c":"4","a":"1"})"));
    data().setStorageMode(StorageMode::Local);
    EXPECT_EQ(data().loadData("a", 9), 1);
}

TEST_F(Settings, KeysAreSpeltAsExistingSavesHaveThem) {
    const saved::Contact f(Route::F(), 3);
    const saved::Contact m(Route::M(), 9);
    EXPECT_THAT(
        (std::vector{f.questionNumber(20).key, f.motion().key, f.isAnswered().key, f.messageReady().key,
                     f.isEnd().key, f.randomWait().key, f.randomReadWait().key, f.lastAnswerTime().key,
                     f.readed().key, f.giftSee().key, f.notiText().key, f.answer(12).key,
                     f.answerTime(12).key, f.questionTime(12).key, m.mailFlag().key, m.mailFlag(1).key,
                     m.mailReaded().key, m.mailReaded(2).key}),
        ElementsAre("QuestionNumber_F_3", "motion_F_3", "isAnswered_F_3", "MessageReady_F_3", "isEnd_F_3",
                    "randomWait_F_3", "randomReadWait_F_3", "lastAnswerTime_F_3", "Readed_F_3", "giftSee_F_3",
                    "NotiText_F_3", "anwser_F_3_12", "anwserTime_F_3_12", "QusetionTime_F_3_12",
                    "mailFlag_M_9", "mailFlag2_M", "mailReaded_M_9", "mailReaded3_M"));
}

TEST_F(Settings, NumbersOutOfRangeReadAsTheirDefault) {
    const saved::Contact contact(Route::F(), 0);
    struct Case {
        saved::Number entry;
        int highest;
        int fallback;
    };
    for (const auto& [entry, highest, fallback] : std::vector<Case>{
             {saved::gender(), 1, 1},
             {contact.questionNumber(18), 18, 0},
             {contact.answer(4), 2, 0},
             {contact.motion(), 130, 50},
             {contact.randomWait(), 690, 0},
             {contact.randomReadWait(), 60, 0},
         }) {
        SCOPED_TRACE(entry.key);
        for (const int stored : {-1, 0, highest, highest + 1}) {
            entry.save(stored);
            EXPECT_EQ(entry.load(), stored == 0 || stored == highest ? stored : fallback);
        }
    }
}

TEST_F(Settings, DamagedInstantsLieLongAgo) {
    const std::int64_t now = engine::now();
    EXPECT_EQ(saved::firstPlayTime().load(), now);
    saved::firstPlayTime().save(now + 86400);
    EXPECT_EQ(saved::firstPlayTime().load(), now + 86400) << "the clock may have been put back";

    for (const char* damaged :
         {"", "soon", "-1", "2147483647", "9223372036854775807", "99999999999999999999"}) {
        data().saveData("FirstPlayTime", damaged);
        EXPECT_EQ(saved::firstPlayTime().load(), 0) << damaged;
    }
}

}  // namespace
}  // namespace tessaroune
