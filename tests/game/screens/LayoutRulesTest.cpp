/*
 * Checks the arithmetic of the layout as plain functions, with numbers and no running game, except
 * where a font is measured. The talk list's rows, ads and previews come first, then the album's
 * steps and the narrowing of long names.
 */
#include <gmock/gmock.h>

#include "chat/Narrowing.h"
#include "game/support/GameFixture.h"
#include "scenes/HomeLayout.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using testing::ElementsAre;

TEST(TalkListLayout, ContactsFillTheRowsAroundTheAds) {
    const auto rows = [](bool withOffer) {
        std::vector<int> all(10);
        for (int rank = 0; rank < 10; ++rank) all[rank] = talkRowOf(rank, withOffer);
        return all;
    };
    // The rows 1, 5 and 9 stay free for ads. An offer takes row 0 and moves the first contact to
    // row 2.
    EXPECT_THAT(rows(false), ElementsAre(0, 2, 3, 4, 6, 7, 8, 10, 11, 12));
    EXPECT_THAT(rows(true), ElementsAre(2, 3, 4, 6, 7, 8, 10, 11, 12, 13));
    // An ad row counts once the contacts fill the three rows before it: four contacts end at row
    // 4, so row 5 is added.
    EXPECT_THAT((std::array{adRowCount(3), adRowCount(4), adRowCount(6), adRowCount(7)}),
                ElementsAre(1, 2, 2, 3));
    // The newest time gets rank 0. Equal times keep their order, so the two fives get 2 and 3.
    EXPECT_THAT(ranksByRecency({5, 9, 5, 7}), ElementsAre(2, 0, 3, 1));
}

TEST(TalkListLayout, APreviewIsCutBetweenCharacters) {
    EXPECT_EQ(shortPreview(std::string(96, 'a')), std::string(96, 'a'));
    EXPECT_EQ(shortPreview(std::string(97, 'a')), std::string(96, 'a') + "...");
    // Each kana takes three bytes, so a cut at 96 would split the first one, and the text is cut
    // at 94 instead.
    EXPECT_EQ(shortPreview(std::string(94, 'a') + "あい"), std::string(94, 'a') + "...");
}

TEST(TalkListLayout, AnAdShowsWhileItsRowIsInSight) {
    struct Case {
        float screenHeight;
        int ad;
        float from, until;
    };
    // An ad shows while its whole row is in view. Ad 1 is row 5, from 590 to 708 at 118 a row.
    // With 960 - 270 = 690 visible, its lower edge appears at 708 - 690 = 18, and its upper edge
    // leaves at 590. The 2000 lies beyond the loop's range.
    for (const Case& c : {Case{960, 0, 0, 118},
                          {960, 1, 18, 590},
                          {960, 2, 490, 2000},
                          {1138, 1, 0, 590},
                          {1138, 2, 312, 2000}}) {
        for (int offset = 0; offset < 1000; ++offset) {
            const auto scrolled = static_cast<float>(offset);
            ASSERT_EQ(isAdRowInSight(c.ad, scrolled, c.screenHeight - 270, c.screenHeight),
                      scrolled >= c.from && scrolled < c.until)
                << "ad " << c.ad << " at " << scrolled << " of " << c.screenHeight;
        }
    }
}

TEST(AlbumLayout, StepsFollowTheScreen) {
    EXPECT_EQ(albumSteps({131, 147}, true, false), (engine::Size{196, 205}));
    EXPECT_EQ(albumSteps({131, 147}, false, false), (engine::Size{196, 147}));
    EXPECT_EQ(albumSteps({131, 147}, false, true), (engine::Size{209, 161}));
}

TEST(Narrowing, FollowsTheLengthInBytes) {
    EXPECT_FLOAT_EQ(narrowedScale(400, 18, 36), 0.6F);
    EXPECT_FLOAT_EQ(narrowedScale(400, 17, 38), 0.6F) << "17 bytes count as 19";
    EXPECT_EQ(narrowedScale(400, 36, 36), 1);
    // With 0 bytes per line, the measure of a label that does not wrap, the scale stays 1 and
    // nothing is divided by it.
    EXPECT_EQ(narrowedScale(400, 3, 0), 1);
}

TEST(Narrowing, MeasuresTheFontAndGivesUpOnALabelThatNeverWraps) {
    // Measuring needs a started game, unlike the other tests here.
    GameFixture game;
    game.startGame();
    EXPECT_EQ(measureBytesPerLine(27, {340, 157}), 36);
    EXPECT_EQ(measureBytesPerLine(27, {}), 0);
}

}  // namespace
}  // namespace testing_support
