/*
 * Checks a text widget that reads named tags from its markup and colours the letters they enclose.
 * The helpers opening and tagged build markup, show puts a text on the stage, and redLetters
 * spells out which letters are red. The tests cover the reading of markup, how long colours last,
 * the size of the widget, its touch and font behaviour, cloning, and the effects drawn around the
 * letters. Results are read from the widget itself or from the colours on screen.
 */
#include "services/widgets/SmartText.h"

#include "engine/Stage.h"
#include "engine/ui/WidgetFactory.h"

namespace testing_support {
namespace {

using namespace engine;
using tessaroune::SmartText;
using tessaroune::TagRange;

std::string opening(const std::string& name) {
    return "{tag=\"" + name + "\"}";
}

std::string tagged(const std::string& name, const std::string& text) {
    return opening(name) + text + "{/tag}";
}

class SmartTextTest : public Stage {
protected:
    static std::shared_ptr<SmartText> show(const std::string& markup, Point at = {200, 300}) {
        auto text = SmartText::create(markup, regularFont, 40);
        text->setPosition(at);
        scene().addChild(text);
        return text;
    }

    /// One character a letter: "r" for red, else ".".
    static std::string redLetters(SmartText& text) {
        std::string marks;
        // The loop relies on getLetter giving null past the last letter, and a space takes a place
        // of its own.
        for (int i = 0; text.getLetter(i); ++i) marks += text.getLetter(i)->color() == red ? 'r' : '.';
        return marks;
    }
};

TEST_F(SmartTextTest, ReadsMarkup) {
    struct Case {
        std::string markup;
        std::string shown;
        std::vector<TagRange> ranges;
    };
    // A range holds the start and the end, with the end excluded. Closing tags are matched in
    // order and not by nesting: the outer "a" ends at the first one, 11 characters of raw text on,
    // and "b" takes the second. A closing tag before the opening one gives a range that runs
    // backwards, 8 to 1. Broken markup shows ERROR but keeps the ranges read until then, while
    // text that is not valid UTF-8 changes nothing.
    const std::vector<Case> cases{
        {tagged("a", "x") + tagged("b", "yy") + "z", "xyyz", {{"a", 0, 1}, {"b", 1, 3}}},
        {"日本" + tagged("語", "語") + "です", "日本語です", {{"語", 2, 3}}},
        {tagged("", "x"), "x", {{"", 0, 1}}},
        {tagged("a", "x" + tagged("b", "y") + "z"), "xyz", {{"a", 0, 11}, {"b", 1, 3}}},
        {"a{/tag}b" + tagged("x", "c"), "abc{/tag}", {{"x", 8, 1}}},
        {"A" + opening("n") + "B", "ERROR", {}},
        {tagged("a", "x") + "{tag=\"b", "ERROR", {{"a", 0, 1}}},
        {"\"} and " + tagged("a", "x"), "ERROR", {}},
        {"\xFF", "before", {{"old", 0, 6}}},
    };
    for (const Case& c : cases) {
        // Each case starts from a text with a tag of its own, so that ranges left over from it
        // would show.
        auto text = show(tagged("old", "before"));
        text->setString(c.markup);
        EXPECT_EQ(text->getString(), c.shown);
        EXPECT_EQ(text->getTagRanges(), c.ranges) << c.markup;
        // Some of these ranges run backwards or past the end of the shown text, and colouring them
        // has to cope with that.
        for (const TagRange& range : c.ranges) text->setTextColor(range.name, red);
    }
}

TEST_F(SmartTextTest, ColoursLastUntilTheyAreResetOrTheMarkupIsReadAgain) {
    const std::string markup = tagged("hot", "■") + " " + tagged("cold", "■") + " " + tagged("hot", "■■");
    auto text = show(markup);
    text->setTextColor("hot", red);
    text->setTextColor("unknown", red);
    // Setting the text that is already shown keeps both the tags and their colours.
    text->setString(text->getString());
    // Both ranges named "hot" turn red, at letter 0 and letters 4 and 5; the name that no tag has
    // does nothing.
    EXPECT_EQ(redLetters(*text), "r...rr");

    text->setTextColor(green);
    EXPECT_TRUE(areaOf(white).isEmpty());
    // The plain colour reaches just the "cold" square, about 35 wide, since tag colours take
    // precedence. The red area stretches from the first square to the last.
    EXPECT_NEAR(areaOf(green).width, 35, 5);
    EXPECT_GT(areaOf(red).width, 150);

    text->resetTextColor();
    EXPECT_EQ(redLetters(*text), "......");
    text->setTextColor("hot", red);
    // Unlike the shown text above, the full markup is read afresh, which drops the colours.
    text->setString(markup);
    EXPECT_EQ(redLetters(*text), "......");
}

TEST_F(SmartTextTest, IsAsLargeAsItsTextUnlessGivenASize) {
    auto text = show("あいう");
    // Has no effect yet, as the widget follows its text: three characters of 40 make 120. The size
    // is remembered and applies further down.
    text->setContentSize({90, 200});
    EXPECT_EQ(text->contentSize(), (Size{120, 58}));
    text->enableOutline(red, 3);
    // An outline of 3 adds 3 on each side, so 6 to both width and height.
    EXPECT_EQ(text->contentSize(), (Size{126, 64}));
    // Turning off an effect that is not on must leave the outline alone.
    text->disableEffect(SmartText::Effect::glow);
    EXPECT_EQ(text->getOutlineSize(), 3);
    text->disableEffect(SmartText::Effect::outline);

    text->setIgnoresContentSize(false);
    EXPECT_EQ(text->getAutoRenderSize(), (Size{120, 58}));
    // The remembered width of 90 holds two characters of 40, so the third wraps, while the
    // automatic size above still reports a single line.
    EXPECT_EQ(text->renderer().lineCount(), 2);
    EXPECT_EQ(text->renderer().worldBounds(), (Rect{155, 200, 90, 200}));
}

TEST_F(SmartTextTest, GrowsUnderTheFingerOnlyWhenAskedTo) {
    auto text = show("あ");
    text->setTouchEnabled(true);
    for (const bool grows : {false, true}) {
        text->setTouchScaleChangeEnabled(grows);
        touch(TouchPhase::began, {200, 300});
        // The growth shows in the renderer's scale and has to be gone after the release.
        EXPECT_EQ(text->renderer().scale().x, grows ? 1.5F : 1);
        touch(TouchPhase::ended, {200, 300});
        EXPECT_EQ(text->renderer().scale().x, 1);
    }
}

TEST_F(SmartTextTest, TheFactoryMakesOneInASystemFontWhichCannotGlow) {
    EXPECT_EQ(createWidget("Nothing"), nullptr);
    const auto text = std::dynamic_pointer_cast<SmartText>(createWidget("SmartText"));
    ASSERT_NE(text, nullptr);
    text->setString("abc");
    EXPECT_GT(text->width(), 10);
    text->enableGlow(red);
    // The request for a glow is refused while the system font is in use, and has to be made again
    // once a font file is set.
    EXPECT_EQ(text->getLabelEffectType(), TextEffects::Edge::none);
    text->setFontName(regularFont);
    text->enableGlow(red);
    EXPECT_EQ(text->getLabelEffectType(), TextEffects::Edge::glow);
}

TEST_F(SmartTextTest, ACloneLooksAndAnswersTheSameButHasNoTags) {
    auto button = addButton(scene(), {200, 300}, "click");
    auto text = show("Hi " + tagged("who", "you"), {50, 50});
    text->setTextColor(blue);
    text->setTextAreaSize({200, 100});
    text->setTextHorizontalAlignment(HAlign::right);
    text->setTextVerticalAlignment(VAlign::bottom);
    text->enableOutline(white, 2);
    text->enableShadow(green, {4, -4}, 2);
    button->addChild(text);
    const Image model = screenshot();

    const auto copy = button->clone();
    // The original has to go first, or it would be drawn along with the copy and could receive the
    // tap.
    button->removeFromParent();
    scene().addChild(copy);
    EXPECT_TRUE(screenshot().pixels == model.pixels);
    tap(*copy);
    EXPECT_THAT(events, testing::ElementsAre("click"));
    EXPECT_TRUE(dynamic_cast<SmartText&>(*copy->children().at(0)).getTagRanges().empty());
}

TEST_F(SmartTextTest, TagColoursShowThroughEveryEffect) {
    add<Sprite>(scene(), {200, 300}, "dot.png")->setScale({400, 600});
    // The sprite just added is the last child of the scene.
    scene().children().back()->setColor({90, 110, 140});
    const std::vector<std::function<void(SmartText&)>> effects{
        [](SmartText&) {},
        [](SmartText& text) {
            text.enableShadow(black, {3, -3}, 3);
        },
        [](SmartText& text) { text.enableOutline(black, 3); },
        [](SmartText& text) {
            text.enableGlow({255, 200, 0});
        }};
    float y = 100;
    for (const auto& apply : effects) {
        auto text = show("Hello " + tagged("who", "世界") + " again", {200, y});
        apply(*text);
        text->setTextColor("who", red);
        // The texts stand one above the other, so red above y can come from the newest one alone;
        // red left from the earlier texts cannot satisfy this.
        EXPECT_GT(areaOf(red).maxY(), y);
        y += 130;
    }
    saveScreenshot("rich-text");
}

}  // namespace
}  // namespace testing_support
