/*
 * Tests the economy of the tapping game: prices, production, taps, fever and the time credited for
 * an absence. Most tests write a small table of their own, launch on it, act, and launch again to
 * see what the save kept. The fixture keeps one save for the whole test and moves the host's clock
 * to simulate absences. The last two check the shipped table and the number and time texts.
 */
#include "shell/tapping/Trillion.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/support/GameFixture.h"
#include "services/DataManager.h"

namespace testing_support {
namespace {

using tessaroune::DataManager;
using tessaroune::Trillion;

constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
constexpr int hour = 3600;

// Small values that can be worked out by hand. Id 1 is item 0 and Id 10 is item 9; item 1 has no
// entry at all.
constexpr const char* tuning = R"(<data>
  <BaseProduceAmount>1</BaseProduceAmount>
  <ItemUpgradeBonus>2, 3, 5</ItemUpgradeBonus>
  <ItemUpgradeUnlockLevel>1, 2, 3</ItemUpgradeUnlockLevel>
  <IncCostLevel>3, 9</IncCostLevel> <IncCostRatio>1.5, 1.2</IncCostRatio>
  <TapScore>1, 10, 100, 1000, 10000, 100000</TapScore> <TapCost>0, 15</TapCost>
  <TapUpgradeUnlockCount>0, 10</TapUpgradeUnlockCount> <TapProduceAmount>0, 7</TapProduceAmount>
  <MaxSleepHour>24</MaxSleepHour> <SleepFirstHour>2</SleepFirstHour> <SleepRatio>4</SleepRatio>
  <FeverSecond>10</FeverSecond> <FeverRatio>3</FeverRatio>
  <ItemArray>
    <A> <Id>1</Id> <ProduceAmount>2</ProduceAmount> <ProduceAmountLv10Bonus>100</ProduceAmountLv10Bonus>
        <BaseCost>100</BaseCost> <ItemUpgradeCost>50, 60, 70</ItemUpgradeCost> </A>
    <B> <Id>10</Id> <BaseCost>5</BaseCost> <IncCostRatio>9, 2</IncCostRatio>
        <CustomIncCost>1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20</CustomIncCost> </B>
    <C> <Id>11</Id> <BaseCost>1</BaseCost> </C>
  </ItemArray>
</data>)";

class TrillionTest : public testing::Test, public GameFixture {
protected:
    // Quits while the economy and the table's folder still exist, since members are destroyed
    // after this body.
    ~TrillionTest() override { quit(); }

    /// Starts anew on the same save. An empty table is a missing one.
    void relaunch(const std::string& table = tuning) {
        assets = tables_.path();
        // Written even when empty, because that gives the path to remove and replaces the table of
        // an earlier launch.
        const auto file = tables_.write("Trillion/trillion.xml", table);
        if (table.empty()) std::filesystem::remove(file);
        relaunchOnAssets();
    }

    void relaunchOnAssets() {
        startEngine();
        // Forgets everything in memory, so that what a test sees next comes from the save and the
        // table. Anything not saved before a relaunch is lost.
        economy = {};
        economy.init();
        earnedSeconds = economy.loadLocalTime();
    }

    Trillion economy;
    std::int64_t earnedSeconds = 0;

private:
    TempFolder tables_;
};

TEST_F(TrillionTest, AnAbsenceCountsInFullThenInPartUpToACap) {
    relaunch();
    EXPECT_EQ(earnedSeconds, 0);
    const int twentyYears = 20 * 365 * 24 * hour;  // Past the end of signed 32-bit time.
    // Two hours count in full and the rest at a quarter: 10 hours give 7200 + 28800 / 4 = 14400.
    // Past the cap of 24 hours it is 7200 + 79200 / 4 = 27000. A clock set back earns nothing.
    for (const auto& [absence, earned] : {std::pair{hour, hour},
                                          {10 * hour, 14400},
                                          {30 * hour, 27000},
                                          {-hour, 0},
                                          {twentyYears, 27000},
                                          {60, 60}}) {
        // Marks the start of the absence, so it has to come before the clock moves.
        economy.saveLocalTime();
        host.clock += absence;
        relaunch();
        EXPECT_EQ(earnedSeconds, earned) << absence;
    }
    economy.res.sleepFirstSeconds = 0;
    EXPECT_EQ(economy.res.creditedSeconds(1000), 250);
    // A ratio of zero must earn nothing rather than divide by zero.
    economy.res.sleepRatio = 0;
    EXPECT_EQ(economy.res.creditedSeconds(1000), 0);
}

TEST_F(TrillionTest, PricesCompoundOrFollowTheirListAndStopAtTheTop) {
    relaunch();
    // Item 0 compounds: 100, 150, 225 at 1.5, then 225 × 1.2 = 270 from level 3. Item 9 adds up
    // its own list first: 5 + 1 + 2 = 8 at level 2, and 5 + 210 = 215 at level 20. Item 1, without
    // an entry, costs 0. Very high levels stop at the top of the range instead of overflowing.
    const std::tuple<int, int, std::int64_t> cases[] = {
        {0, 0, 100}, {0, 1, 150},  {0, 2, 225},  {0, 3, 270},  {0, 500, highest}, {1, 5, 0},
        {9, 2, 8},   {9, 20, 215}, {9, 21, 237}, {9, 22, 263}, {9, 5000, highest}};
    for (const auto& [item, level, price] : cases) {
        economy.items[item].level = level;
        EXPECT_EQ(economy.getBuyItemCost(item), price) << item << " at " << level;
    }
}

TEST_F(TrillionTest, PurchasesRaiseProductionAndSurviveARestart) {
    relaunch();
    economy.addScore(99, false);
    EXPECT_FALSE(economy.canBuyItem(0));
    EXPECT_FALSE(economy.canUpgradeItem(0, 0));
    economy.addScore(1, false);
    ASSERT_TRUE(economy.canBuyItem(0));
    economy.buyItem(0);
    // The level now suffices, but the purchase took all 100 points and the upgrade costs 50.
    EXPECT_FALSE(economy.canUpgradeItem(0, 0));
    economy.addScore(200, false);
    ASSERT_TRUE(economy.canUpgradeItem(0, 0));
    economy.upgradeItem(0, 0);
    EXPECT_FALSE(economy.canUpgradeItem(0, 0));

    relaunch();
    EXPECT_EQ(economy.score, 150);
    // Spending does not lower this: 99 + 1 + 200 were earned, while the score is 300 - 100 - 50.
    EXPECT_EQ(economy.maxScore, 300);
    EXPECT_EQ(economy.getTotalProduceRate(), 1 + 2 * 2);
    EXPECT_TRUE(DataManager::getInstance().loadData("TRILLION_KEY_ITEM_UPGRADE[0][0]", false));

    economy.items[0].level = 25;
    economy.upgradeItem(0, 2);
    // Level 25 holds two full tens, each adding 100. The highest upgrade's factor of 5 replaces
    // the earlier 2 instead of multiplying it.
    EXPECT_EQ(economy.getItemProduceRate(0), (2 * 25 + 100 * 2) * 5);
}

TEST_F(TrillionTest, EveryTenthTapSavesAndTapLevelsNeedTapsAndScore) {
    relaunch();
    for (int i = 0; i < 19; ++i) economy.tap();
    relaunch();
    // The nine taps after the tenth were never saved.
    EXPECT_EQ(economy.tapCount, 10);
    EXPECT_FALSE(economy.canUpgradeTap(2));
    economy.addScore(5, false);
    // Level 1 is the starting one and level 7 lies past the six tap scores, so neither can be
    // bought even with enough points.
    for (const int level : {0, 1, 7}) EXPECT_FALSE(economy.canUpgradeTap(level));
    ASSERT_TRUE(economy.canUpgradeTap(2));
    economy.upgradeTap(2);

    relaunch();
    economy.tap();
    // The upgrade used up all 15 points, and one tap at level 2 now brings 10.
    EXPECT_EQ(economy.score, 10);
    EXPECT_EQ(economy.tapScore, 20);
    EXPECT_EQ(economy.getTotalProduceRate(), 8);
}

TEST_F(TrillionTest, FramesCarryFractionsAndSaveEveryFiveSeconds) {
    relaunch();
    economy.process(0.5F);
    // Half a second at one point a second is not yet a point, but it must be carried over: sixteen
    // such frames make 8.
    EXPECT_EQ(economy.score, 0);
    for (int i = 0; i < 15; ++i) economy.process(0.5F);
    EXPECT_EQ(economy.score, 8);
    relaunch();
    // The last two of the eight seconds came after the latest save.
    EXPECT_EQ(economy.score, 6);
    EXPECT_EQ(economy.totalTime, 6);
}

TEST_F(TrillionTest, AFeverMultipliesOnlyItsOwnSecondsAcrossARestart) {
    relaunch();
    economy.enableFever();
    relaunch();
    EXPECT_EQ(economy.getTotalProduceRateDisplay(), "3");
    economy.processAddScore(100);
    // Ten of the hundred seconds count three times: 10 × 3 + 90 = 120.
    EXPECT_EQ(economy.score, 100 + 2 * 10);
    EXPECT_EQ(economy.getTotalProduceRateDisplay(), "1");
}

TEST_F(TrillionTest, AMissingOrMalformedTableEarnsNothing) {
    for (const char* table : {"", "<data><MaxSleepHour>24", "<data/>"}) {
        relaunch(table);
        economy.process(10);
        economy.tap();
        // Buys without asking `canBuyItem` first, which must do no harm with no table loaded.
        economy.buyItem(9);
        host.clock += hour;
        EXPECT_EQ(economy.loadLocalTime(), 0);
        EXPECT_EQ(economy.score, 0);
    }
}

TEST_F(TrillionTest, DamagedStoredValuesNeitherOverflowNorEarnAnAbsence) {
    relaunch();
    auto& settings = DataManager::getInstance();
    // Too large for 64 bits, and expected to load as the highest value, so the tap below has no
    // room left to add.
    settings.saveData("TRILLION_KEY_SCORE", "99999999999999999999999");
    settings.saveData("TRILLION_KEY_TAP_COUNT", "9223372036854775807");
    settings.saveData("TRILLION_KEY_MAX_SCORE", "none");
    settings.saveData("TRILLION_KEY_LOCAL_TIME", "none");
    settings.saveData("TRILLION_KEY_FEVER_TIME", "inf");
    settings.saveData("TRILLION_KEY_ITEM_LEVEL[0]", "none");
    // Leaves no room for another level, so the purchase below must not overflow the count.
    settings.saveData("TRILLION_KEY_ITEM_LEVEL[1]", std::numeric_limits<int>::max());
    relaunch();
    EXPECT_EQ(earnedSeconds, 0);
    EXPECT_EQ(economy.getTotalProduceRateDisplay(), "1");
    economy.tap();
    economy.buyItem(1);
    EXPECT_EQ(economy.score, highest);
    EXPECT_EQ(economy.tapCount, highest);

    // Amount, level and seconds are now all large, so their product must stop at the top instead
    // of wrapping to a negative score.
    economy.res.items[1].produceAmount = highest;
    economy.processAddScore(hour);
    EXPECT_EQ(economy.maxScore, highest);
}

TEST_F(TrillionTest, TheShippedTableOffersEverBetterItems) {
    // Without a table of its own, this test keeps the fixture's assets.
    relaunchOnAssets();
    EXPECT_GT(economy.res.creditedSeconds(hour), 0);
    for (int i = 1; i < tessaroune::trillionItemCount; ++i) {
        EXPECT_GT(economy.getBuyItemCost(i), economy.getBuyItemCost(i - 1));
        EXPECT_GT(economy.res.items[i].produceAmount, economy.res.items[i - 1].produceAmount);
    }
}

TEST(TrillionTextTest, GroupsDigitsAndWritesTimes) {
    // The sign does not count as a digit, so -123 gets no separator after it.
    for (const auto& [value, text] : {std::pair{999, "999"},
                                      {1000, "1, 000"},
                                      {1234567, "1, 234, 567"},
                                      {-123, "-123"},
                                      {-123456, "-123, 456"}}) {
        EXPECT_EQ(Trillion::getNumStringWithSymbol(value, ", "), text);
    }
    // 3725 = 1 × 3600 + 2 × 60 + 5; minutes and seconds are padded, hours are not.
    EXPECT_EQ(Trillion::getTimeString(3725), "1:02:05");
}

}  // namespace
}  // namespace testing_support
