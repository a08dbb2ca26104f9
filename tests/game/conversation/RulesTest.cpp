/*
 * Checks the plain rules behind a conversation: the ranges of the random waits, the shuffling of
 * the answers, and the arithmetic on time stamps, which are texts of fourteen digits from year to
 * second. The random rules are drawn so often that the set of results has to show its full range.
 */
#include <gtest/gtest.h>

#include <set>

#include "conversation/Rules.h"
#include "conversation/Stamps.h"
#include "support/Driver.h"

namespace testing_support {
namespace {

using namespace tessaroune;

TEST(ConversationRules, WaitsFillTheirRanges) {
    struct Case {
        int character, message;
        bool doubleSpeed;
        int shortest, longest;
    };
    Driver driver;
    driver.startEngine();
    // Double speed turns 150 to 450 into its half, 75 to 225, but 60 to 180 into 25 to 75, so it
    // needs rows of its own.
    for (const Case& c : {Case{0, 0, false, 60, 180},
                          {0, 8, false, 60, 180},
                          {0, 4, false, 320, 460},
                          {0, 9, false, 320, 460},
                          {0, 10, false, 100, 300},
                          {2, 0, false, 90, 270},
                          {3, 14, false, 480, 690},
                          {4, 10, false, 150, 450},
                          {9, 10, false, 150, 450},
                          {5, 10, false, 100, 300},
                          {0, 0, true, 25, 75},
                          {9, 10, true, 75, 225}}) {
        std::set<int> reads;
        std::set<int> nexts;
        // The widest range has 301 values, so an even draw hits each about 166 times, and missing
        // an end by chance is next to impossible.
        for (int draw = 0; draw < 50'000; ++draw) {
            const Waits waits = drawWaits(c.character, c.message, c.doubleSpeed);
            reads.insert(waits.read);
            nexts.insert(waits.next);
        }
        SCOPED_TRACE(testing::Message() << "character " << c.character << ", message " << c.message);
        EXPECT_EQ(*nexts.begin(), c.shortest);
        EXPECT_EQ(*nexts.rbegin(), c.longest);
        EXPECT_EQ(*reads.begin(), c.doubleSpeed ? 10 : 20);
        EXPECT_EQ(*reads.rbegin(), c.doubleSpeed ? 30 : 60);
    }
}

TEST(ConversationRules, AnswersComeInEveryOrder) {
    Driver driver;
    driver.startEngine();
    std::set<std::array<int, 3>> orders;
    for (int draw = 0; draw < 200; ++draw) orders.insert(drawAnswerOrder());
    EXPECT_EQ(orders, (decltype(orders){{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}));
}

TEST(Stamps, FollowTheCalendar) {
    EXPECT_EQ(stampAfter("20251231235830", 100), "20260101000010");
    // 2024 has a 29 February, while 2100, a century year not divisible by 400, has none. Further
    // down, 46800 seconds are 13 hours.
    EXPECT_EQ(stampAfter("20240228235900", 120), "20240229000100");
    EXPECT_EQ(stampAfter("21000228235900", 120), "21000301000100");
    EXPECT_EQ(stampAfter("20250430200000", 46800), "20250501090000");
    for (const char* invalid : {"", "200010001200", "20251301000000", "20250230000000", "20250101240000",
                                "2025010100006x", "-2025010100000", "202501010000000"}) {
        EXPECT_EQ(stampAfter(invalid, 1), std::nullopt) << invalid;
    }
}

TEST(Stamps, AlwaysHoldATimeToShow) {
    constexpr std::int64_t fallback = 200010011200;
    EXPECT_EQ(clockText(stampNumber("20250615090507", fallback)), "09 : 05");
    // A plain 0 has a time of its own, apart from the fallback that damaged text gets.
    EXPECT_EQ(stampNumber("0", fallback), 201610011200);
    for (const char* damaged : {"", "x", "20250615090", "-20250615090507", "99999999999999999999999"}) {
        EXPECT_EQ(stampNumber(damaged, fallback), fallback) << damaged;
    }
}

}  // namespace
}  // namespace testing_support
