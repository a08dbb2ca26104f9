/*
 * Types into an edit box as a player and an input method would, then checks its text, its drawing
 * and whether it still takes input. Events go through the director to the box that has the focus,
 * so a box gets nothing before it is tapped. The caret and the lines under a composition are found
 * in screenshots by their colour. That ties the tests to the box's place and size, its font size
 * and the text colour set in the fixture.
 */
#include "engine/ui/EditBox.h"

#include "engine/Stage.h"
#include "engine/core/Utf8.h"
#include "engine/text/Label.h"

namespace testing_support {
namespace {

using namespace engine;
using Kind = TextEvent::Kind;

class EditBoxTest : public Stage {
protected:
    EditBoxTest() {
        savePng({30, 30, white}, assets / "box.png");
        // Centred at 200 and 300 wide, the box reaches from x 50 to 350, numbers the tests use
        // again.
        box = add<EditBox>(scene(), {200, 300}, Size{300, 65}, "box.png");
        box->setFont(regularFont, 25);
        // The caret and the underlines take this colour as well, and marksBetween() looks for it.
        box->setTextColor(blue);
        box->setPlaceholder("Your name");
        box->setMaxLength(8);
    }

    // For a composition, `start` and `length` name the part being converted. A start without a
    // length gives only the caret's place.
    static void send(Kind kind, const std::string& text = {}, int start = -1, int length = -1) {
        director().editText({kind, text, start, length});
    }

    /// From where to where the marks below the text lie in that band of rows, above the box's bottom.
    std::pair<float, float> marksBetween(float low, float high) {
        const Image image = screenshot();
        const Rect area = box->worldBounds();
        // The bounds start the wrong way round. If no mark is found, the first stays at the box's
        // right edge, which is how the tests recognise that there is none.
        float from = area.maxX();
        float to = area.x;
        // Rows count from the top of the image and the band from the bottom of the box. With the
        // box's bottom at 267.5 in an image 600 high, the band from 15 to 17 is rows 316 and 317.
        for (int y = image.height - static_cast<int>(area.y + high); y < image.height - area.y - low; ++y) {
            for (int x = static_cast<int>(area.x); x < area.maxX(); ++x) {
                if (image.at(x, y) != blue) continue;
                from = std::min(from, static_cast<float>(x));
                to = std::max(to, x + 1.0F);
            }
        }
        return {from, to};
    }

    std::shared_ptr<EditBox> box;
};

TEST_F(EditBoxTest, TakesTextFromATapUntilEnterATapBesideItOrItsRemoval) {
    type("lost");
    EXPECT_TRUE(sees("Your name"));

    // The removal has to come last, since the box cannot be tapped after it. The fixture's pointer
    // keeps the box alive for the final look at its text.
    const std::vector<std::function<void()>> endings{[] { send(Kind::enter); },
                                                     [this] {
                                                         tap({10, 10});
                                                     },
                                                     [this] { box->removeFromParent(); }};
    for (const auto& end : endings) {
        tap(*box);
        EXPECT_TRUE(host.textInputArea);
        type("a");
        EXPECT_FALSE(sees("Your name"));
        end();
        // Only the one "a" of each round may arrive, which makes three in the end.
        type("lost");
        EXPECT_FALSE(host.textInputArea);
    }
    EXPECT_EQ(box->text(), "aaa");
}

TEST_F(EditBoxTest, TheLimitCountsCharactersAndAPasteLosesItsControlCharacters) {
    tap(*box);
    // The line break, the tab and the invalid byte do not count. Three kana, the rare kanji and
    // four letters make 8, so "efg" is left out.
    type("さく\r\nら\t\xFF𠮷abcdefg");
    EXPECT_EQ(box->text(), "さくら𠮷abcd");
    send(Kind::home);
    // A full box refuses the letter at the front too, rather than pushing out the last one.
    type("x");
    EXPECT_EQ(box->text(), "さくら𠮷abcd");
}

TEST_F(EditBoxTest, TheLimitCountsWhatThePlayerSeesAndNoLetterIsCutOrDrawnAsABox) {
    int refusals = 0;
    box->setRefusalCallback([&] { ++refusals; });
    const std::string accented = "a\u0301\u0304\u0307";
    const std::string acute = "e\u0301";
    tap(*box);
    // The first letter with its three accents counts as one, and so does each accented e: 1 + 5 +
    // 2 = 8. The x is the ninth.
    type(accented + "bcdef" + acute + acute + "x");
    EXPECT_EQ(box->text(), accented + "bcdef" + acute + acute);
    // Backspace takes the last e with its accent, left steps over the other one whole, and erase
    // removes it. That leaves room for two more.
    send(Kind::backspace);
    send(Kind::left);
    send(Kind::erase);
    type("y" + acute);
    EXPECT_EQ(box->text(), accented + "bcdefy" + acute);
    // Reaching the limit is not reported as a refusal.
    EXPECT_EQ(refusals, 0);

    box->setText("");
    type("\U0001F469\u200D\U0001F469\u200D\U0001F467 \u05E9\u05DC\u05D5\u05DD \u0633\u0644\u0627\u0645 ok");
    // The emoji, the Hebrew and the Arabic are refused, and the three spaces between them remain.
    EXPECT_EQ(box->text(), "   ok");
    EXPECT_GT(refusals, 0);
}

TEST_F(EditBoxTest, WhatWouldShowAsNothingIsLeftOut) {
    struct Typing {
        std::u32string characters;
        // Sent one by one, an accent or a joiner has to be judged by the text already in the box:
        // it stays after a letter, but not after a space or at the start.
        bool oneByOne;
        std::u32string kept;
    };
    const std::vector<Typing> typings{
        {U"\u200B\u200C\u2060\uFEFF", false, U""},
        {U"\u3164\u3164", false, U""},
        {U"ab\u202Ecd\u202C", false, U"abcd"},
        // A joined emoji typed letter by letter, in a font without emoji.
        {U"\U0001F469\u200D\U0001F469\u200D\U0001F467ok", true, U"ok"},
        {U"\u0308", false, U""},
        {U"\u0301", false, U""},
        {U"a \u0308", true, U"a "},
        {U"e\u0308o\u0301", true, U"e\u0308o\u0301"},
    };
    int refusals = 0;
    box->setRefusalCallback([&] { ++refusals; });
    tap(*box);
    for (const Typing& typing : typings) {
        SCOPED_TRACE(encodeUtf8(typing.characters));
        box->setText("");
        // Reset after setText(), so that only the typing counts.
        refusals = 0;
        if (typing.oneByOne) {
            for (const char32_t character : typing.characters) type(encodeUtf8(std::u32string(1, character)));
        } else {
            type(encodeUtf8(typing.characters));
        }
        EXPECT_EQ(box->text(), encodeUtf8(typing.kept));
        EXPECT_EQ(refusals > 0, typing.kept != typing.characters);
    }
}

TEST_F(EditBoxTest, EditsAtTheCaret) {
    box->setText("あいうえ");
    // The text begins 16 inside the box and each letter is 25 wide, so the tap puts the caret
    // after the second letter.
    tap({50 + 16 + 2 * 25, 300});
    // Backspace removes い, right passes う and erase removes え. The second erase and the right find
    // nothing at the end, and left goes back before う.
    for (const Kind key : {Kind::backspace, Kind::right, Kind::erase, Kind::erase, Kind::right, Kind::left})
        send(key);
    type("1");
    // At the start, left and backspace must do nothing.
    for (const Kind key : {Kind::home, Kind::left, Kind::backspace}) send(key);
    type("0");
    send(Kind::end);
    type("2");
    EXPECT_TRUE(sees("0あ1う2"));
}

TEST_F(EditBoxTest, ACompositionShowsInlineAndItsEnterDoesNothingElse) {
    tap(*box);
    type("山田");
    send(Kind::compose, "さくらこちゃん");
    // While a composition is open the key belongs to the input method, so 田 stays. The nine
    // characters also show that the limit of 8 does not cut what is being composed.
    send(Kind::backspace);
    EXPECT_TRUE(sees("山田さくらこちゃん"));
    saveScreenshot("edit-box-composing");

    // Input methods differ in whether the key comes before or after the text.
    send(Kind::enter);
    send(Kind::compose, "");
    send(Kind::insert, "桜子");
    // An Enter in the same frame as the inserted text still belongs to the composition. Only the
    // one after frame() ends the editing.
    send(Kind::enter);
    frame();
    EXPECT_TRUE(sees("山田桜子"));
    EXPECT_TRUE(box->isEditing());

    send(Kind::enter);
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, ThePartBeingConvertedIsMarkedAndTheCaretFollowsTheInputMethod) {
    // As a Japanese input method sends "kyouhaame", Space and Right.
    tap(*box);
    type("山田");
    send(Kind::compose, "きょうはあめ");
    send(Kind::compose, "今日は雨", 0, 3);
    send(Kind::compose, "今日は雨", 3, 1);
    saveScreenshot("edit-box-converting");

    const auto text = std::dynamic_pointer_cast<Label>(findText("山田今日は雨"));
    // The x where a letter begins; gap(6) is the end of the six letters.
    const auto gap = [&](std::size_t letter) { return text->toWorld({text->letterBounds(letter).x, 0}).x; };
    const auto underline = [this] { return marksBetween(15, 17); };
    const auto thickUnderline = [this] { return marksBetween(13, 15); };
    const auto caret = [this] { return marksBetween(17, 20).first; };
    // 山田 are letters 0 and 1, so the composition runs from gap(2) to gap(6), and its part at 3 is
    // letter 5.
    EXPECT_EQ(underline(), std::pair(gap(2), gap(6)));
    EXPECT_EQ(thickUnderline(), std::pair(gap(5), gap(6)));
    EXPECT_EQ(caret(), gap(6));

    // A cursor inside the composition, and then the end of the composition.
    send(Kind::compose, "きょうはあめ", 2);
    // Two letters before the composition and two inside it make 4.
    EXPECT_EQ(caret(), gap(4));
    EXPECT_EQ(thickUnderline().first, box->worldBounds().maxX());
    send(Kind::insert, "今日は雨");
    // The empty composition names place 0, but the caret must stay behind the inserted text.
    send(Kind::compose, "", 0, 0);
    EXPECT_EQ(box->text(), "山田今日は雨");
    EXPECT_EQ(underline().first, box->worldBounds().maxX());
    EXPECT_EQ(caret(), gap(6));
}

TEST_F(EditBoxTest, ACompositionEndedInTheMiddleLeavesNoMarkAndTheCaretAfterIt) {
    const auto thickUnderline = [this] { return marksBetween(13, 15); };
    const auto caret = [this] { return marksBetween(17, 20).first; };
    tap(*box);
    type("山田");
    send(Kind::home);
    send(Kind::compose, "あめ", 0, 2);
    // No empty composition follows here, so the insertion alone has to clear the marks.
    send(Kind::insert, "雨");

    const auto text = std::dynamic_pointer_cast<Label>(findText("雨山田"));
    ASSERT_TRUE(text);
    EXPECT_EQ(thickUnderline().first, box->worldBounds().maxX());
    EXPECT_EQ(caret(), text->toWorld({text->letterBounds(1).x, 0}).x);

    // The window losing the keyboard ends one as well.
    send(Kind::compose, "そら", 0, 1);
    // Losing the focus turns the open composition into ordinary text.
    director().setTextFocus(nullptr);
    EXPECT_TRUE(sees("雨そら山田"));
    EXPECT_EQ(thickUnderline().first, box->worldBounds().maxX());
}

TEST_F(EditBoxTest, AnUnconfirmedCompositionIsNotLost) {
    tap(*box);
    send(Kind::compose, "あいうえおかきくけこ");
    // Of the ten composed characters only the eight that fit count as text, and these stay when a
    // tap beside the box ends the editing.
    EXPECT_EQ(box->text(), "あいうえおかきく");
    tap({10, 10});
    EXPECT_TRUE(sees("あいうえおかきく"));
}

TEST_F(EditBoxTest, TheCaretStandsStillAndLongTextSlidesToKeepItInTheBox) {
    box->setMaxLength(100);
    tap(*box);
    // Spaces draw nothing, which leaves the caret as the only blue on the screen.
    type(std::string(100, ' '));
    const Rect caret = areaOf(blue);
    EXPECT_EQ(caret.width, 2);
    // The caret stops at the right edge of the text area, 16 inside the box's edge at 350.
    EXPECT_NEAR(caret.maxX(), 350 - 16, 1);
    wait(2s);
    // A blinking caret would ask for a new frame within the two seconds.
    EXPECT_FALSE(director().needsRedraw());
}

}  // namespace
}  // namespace testing_support
