#include "engine/ui/EditBox.h"

#include "engine/Stage.h"

namespace testing_support {
namespace {

using namespace engine;
using Kind = TextEvent::Kind;

class EditBoxTest : public Stage {
protected:
    EditBoxTest() {
        savePng({30, 30, white}, assets / "box.png");
        box = add<EditBox>(scene(), {200, 300}, Size{300, 65}, "box.png");
        box->setFont(regularFont, 25);
        box->setTextColor(blue);
        box->setPlaceholder("Your name");
        box->setMaxLength(8);
    }

    static void send(Kind kind, const std::string& text = {}) { director().editText({kind, text}); }

    std::shared_ptr<EditBox> box;
};

TEST_F(EditBoxTest, TakesTextFromATapUntilEnterATapBesideItOrItsRemoval) {
    type("lost");
    EXPECT_TRUE(sees("Your name"));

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
        type("lost");
        EXPECT_FALSE(host.textInputArea);
    }
    EXPECT_EQ(box->text(), "aaa");
}

TEST_F(EditBoxTest, TheLimitCountsCharactersAndAPasteLosesItsControlCharacters) {
    tap(*box);
    type("さく\r\nら\t\xFF𠮷abcdefg");
    EXPECT_EQ(box->text(), "さくら𠮷abcd");
    send(Kind::home);
    type("x");
    EXPECT_EQ(box->text(), "さくら𠮷abcd");
}

TEST_F(EditBoxTest, TheLimitCountsWhatThePlayerSeesAndNoLetterIsCutOrDrawnAsABox) {
    int refusals = 0;
    box->setRefusalCallback([&] { ++refusals; });
    const std::string accented = "a\u0301\u0304\u0307";
    const std::string acute = "e\u0301";
    tap(*box);
    type(accented + "bcdef" + acute + acute + "x");
    EXPECT_EQ(box->text(), accented + "bcdef" + acute + acute);
    send(Kind::backspace);
    send(Kind::left);
    send(Kind::erase);
    type("y" + acute);
    EXPECT_EQ(box->text(), accented + "bcdefy" + acute);
    EXPECT_EQ(refusals, 0);

    box->setText("");
    type("\U0001F469\u200D\U0001F469\u200D\U0001F467 \u05E9\u05DC\u05D5\u05DD \u0633\u0644\u0627\u0645 ok");
    EXPECT_EQ(box->text(), "   ok");
    EXPECT_GT(refusals, 0);
}

TEST_F(EditBoxTest, EditsAtTheCaret) {
    box->setText("あいうえ");
    tap({50 + 16 + 2 * 25, 300});
    for (const Kind key : {Kind::backspace, Kind::right, Kind::erase, Kind::erase, Kind::right, Kind::left})
        send(key);
    type("1");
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
    send(Kind::backspace);
    EXPECT_TRUE(sees("山田さくらこちゃん"));
    saveScreenshot("edit-box-composing");

    // Input methods differ in whether the key comes before or after the text.
    send(Kind::enter);
    send(Kind::compose, "");
    send(Kind::insert, "桜子");
    send(Kind::enter);
    frame();
    EXPECT_TRUE(sees("山田桜子"));
    EXPECT_TRUE(box->isEditing());

    send(Kind::enter);
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, AnUnconfirmedCompositionIsNotLost) {
    tap(*box);
    send(Kind::compose, "あいうえおかきくけこ");
    EXPECT_EQ(box->text(), "あいうえおかきく");
    tap({10, 10});
    EXPECT_TRUE(sees("あいうえおかきく"));
}

TEST_F(EditBoxTest, TheCaretStandsStillAndLongTextSlidesToKeepItInTheBox) {
    box->setMaxLength(100);
    tap(*box);
    type(std::string(100, ' '));
    const Rect caret = areaOf(blue);
    EXPECT_EQ(caret.width, 2);
    EXPECT_NEAR(caret.maxX(), 350 - 16, 1);
    wait(2s);
    EXPECT_FALSE(director().needsRedraw());
}

}  // namespace
}  // namespace testing_support
