/*
 * Checks text layout, drawing and glyph caching by comparing measured sizes and rendered pixels
 * with expected ones. Layout tests read lines and sizes straight from a Label; drawing tests add
 * one to the scene and look at where a colour landed or whether two screenshots match. Because the
 * scene keeps what is added, a test that compares labels shown one after another clears it between
 * them. The last two tests leave the scene aside: one counts what a cache makes and keeps, the
 * other gives a glyph atlas a display whose textures can be read back.
 */
#include "engine/text/Label.h"

#include "engine/Stage.h"
#include "engine/core/Utf8.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RecentCache.h"
#include "engine/text/Typesetter.h"

namespace testing_support {
namespace {

using namespace engine;
using Lines = std::vector<std::string>;

/// A solid square that nearly fills its em.
constexpr const char* square = "■";

class LabelTest : public Stage {
protected:
    static std::shared_ptr<Label> show(const std::string& text, float size, Point at = {200, 300},
                                       Size box = {}) {
        return add<Label>(scene(), at, text, regularFont, size, box);
    }

    // Rebuilds the lines from the layout itself: a letter whose bounds have another y than the
    // letter before starts a new line. The text is decoded first because letterBounds counts
    // characters, not bytes. Blanks and newlines have bounds too, and so stay at the end of their
    // line.
    static Lines linesOf(const Label& label) {
        const std::u32string letters = decodeUtf8Leniently(label.text());
        Lines lines;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (i == 0 || label.letterBounds(i).y != label.letterBounds(i - 1).y) lines.emplace_back();
            lines.back() += encodeUtf8(letters.substr(i, 1));
        }
        return lines;
    }
};

// In the last case かきくけこ would fill a line and leave さ alone before the newline, so こ goes down to
// join it. The paragraph after it is treated the same way: た joins ち.
TEST_F(LabelTest, BreaksLinesWhereTheLanguageAllows) {
    // Five letters fit on a line. No letter stands alone on a paragraph's last line: the line before gives
    // it one or two where it may break before them, if it keeps two and the last line still fits. A word
    // or a blank gives nothing.
    const std::vector<Lines> cases{
        {"あいうえお", "かき"},
        {"あいうえ", "お。かき"},
        {"你好世界", "呀，再见"},
        {"あいうえ", "ちょっと"},
        {"あいうえ", "「お」"},
        {"Good ", "morning, ", "you"},
        {"あいうえお   ", "か"},
        {"MMMMMM", "MM"},
        {"MMMMM", "M。"},
        {"a\r\n", "\n", "b"},
        {"あいう", "２６３歩"},
        {"あいうえ", "おか"},
        {"什么都别", "改了。"},
        {"あいう", "えお。"},
        {"あいう", "かーき"},
        {"あいうえか", "お！！！！"},
        {"あいうえお", "かきくけ", "こさ\n", "しすせそ", "たち"},
    };
    // The input is the expected lines joined together, so each break other than a newline has to
    // be found by the label. At size 20 a full-width letter takes 20 of the 100 available.
    for (const Lines& expected : cases) {
        std::string text;
        for (const auto& line : expected) text += line;
        const Label label(text, regularFont, 20, {100, 0});
        EXPECT_EQ(linesOf(label), expected);
        EXPECT_EQ(label.lineCount(), std::ssize(expected)) << text;
        // Blanks at the end of a line do not count: five letters already fill the 100, yet the
        // three blanks after them neither wrap nor widen the text.
        EXPECT_LE(label.textSize().width, 100) << text;
        EXPECT_FALSE(label.hasMissingGlyphs()) << text;
    }
    // A line takes at least one letter even when none fits, and here that parts 。 from the letter
    // before it, which a wider box would not do.
    EXPECT_EQ(Label("あ。い", regularFont, 20, {5, 0}).lineCount(), 3) << "a box too narrow for any letter";
    // The う stays alone, since the line above has only two letters and must keep them.
    EXPECT_EQ(linesOf(Label("あいう", regularFont, 20, {40, 0})), (Lines{"あい", "う"}));
}

TEST_F(LabelTest, MeasuresAreRightAtOnceAfterEachSetter) {
    Label label("", regularFont, 27, {340, 10});
    EXPECT_EQ(label.lineCount(), 0);
    EXPECT_EQ(label.lineHeight(), 39);
    int characters = 0;
    // Twelve letters of 27 take 324 of the 340; the thirteenth would need 351 and so brings the
    // second line. The limit of 99 only keeps a broken label from looping for ever.
    for (; label.lineCount() < 2 && characters < 99; ++characters) label.setText(label.text() + "あ");
    EXPECT_EQ(characters, 13);

    label.setLineHeight(49);
    // The spacing applies between lines: two of 49 less 10 make 88. Eleven letters of 27 make the
    // width of 297.
    label.setLineSpacing(-10);
    // Eleven and two: the thirteenth letter does not stand alone.
    EXPECT_EQ(label.textSize(), (Size{297, 88}));
    // The wrapping box governs the content size, so this call changes nothing; the height stays 10
    // although the text is 88 high.
    label.setContentSize({50, 50});
    EXPECT_EQ(label.lineCount(), 2);
    EXPECT_EQ(label.contentSize(), (Size{340, 10}));
    // Without a box all thirteen letters go on one line, 13 times 27 or 351 wide, and the content
    // size follows the text.
    label.setDimensions({});
    EXPECT_EQ(label.contentSize(), (Size{351, 49}));
}

TEST_F(LabelTest, OnlyTheLinesWhoseLettersFitAreDrawn) {
    struct Case {
        float size, boxHeight, raised, spacing;
        int drawn;
    };
    // A line at size 20 is 29 high, so boxes of 60 and 70 both hold two. With 10 added a line is
    // 39 high, yet one still shows in a box of 30: the extra height lies below the letters, which
    // need only their 29.
    for (const Case& c : {Case{20, 60, 0, 0, 2}, Case{20, 70, 0, 0, 2}, Case{22, 98, 0, 0, 3},
                          Case{20, 50, 10, -5, 1}, Case{20, 30, 10, 0, 1}, Case{20, 10, 0, 0, 0}}) {
        scene().removeAllChildren();
        auto label = show("■\n■\n■\n■", c.size, {200, 300}, {100, c.boxHeight});
        label->setLineHeight(label->lineHeight() + c.raised);
        label->setLineSpacing(c.spacing);
        EXPECT_EQ(label->lineCount(), 4);
        EXPECT_EQ(label->drawnLineCount(), c.drawn) << c.boxHeight;
        // Reads the count back from the pixels. Several lines of squares span one line height for
        // each line but the last, plus one square, which is lower than a line, so rounding up
        // gives the number of lines. The max keeps an empty area from giving less than 0.
        EXPECT_EQ(std::ceil(std::max(areaOf(white).height, 0.0F) / label->lineHeight()), c.drawn)
            << c.boxHeight;
    }
}

TEST_F(LabelTest, AnAbridgedTextEndsInDotsOnItsFirstLine) {
    // Five letters just fill the width and stay as they are; with a sixth, お goes as well to make
    // room for the dots. A mark just before the dots is dropped too, although あいう。 and the dots
    // would fit. A newline also ends what is shown.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"あいうえお", "あいうえお"},
        {"あいうえおか", "あいうえ..."},
        {"あいう。えお", "あいう..."},
        {"Oh, wonderful", "Oh..."},
        {"a\nb", "a..."},
        {"", ""},
    };
    // The text is set after abridging, so the setter has to abridge anew. The label still reports
    // the whole text; only what is drawn is shortened.
    const auto drawn = [](const std::string& text, bool abridged) {
        scene().removeAllChildren();
        const auto label = show("?", 20, {200, 300}, {100, 90});
        if (abridged) label->abridgeToOneLine();
        label->setText(text);
        EXPECT_EQ(label->text(), text);
    };
    for (const auto& [text, expected] : cases) {
        // The expected text, drawn as an ordinary label, is the yardstick for the abridged one,
        // pixel for pixel.
        drawn(expected, false);
        const Image wanted = screenshot();
        drawn(text, true);
        EXPECT_TRUE(screenshot().pixels == wanted.pixels) << text;
    }

    Label narrow("あい", regularFont, 20, {5, 0});
    narrow.abridgeToOneLine();
    EXPECT_EQ(narrow.letterCount(), 3U) << "a box too narrow even for the dots";
}

TEST_F(LabelTest, AlignsInItsBoxAndAddedHeightLiesBelow) {
    auto label = show(square, 20, {200, 300}, {120, 129});
    // Despite its name this is the centre of the square, not a corner. The box spans 140 to 260
    // across, so a letter 20 wide at its left has its centre at 150.
    const Point topLeft = areaOf(white).center();
    EXPECT_NEAR(topLeft.x, 150, 1);
    EXPECT_NEAR(topLeft.y, 349, 1.5);

    label->setHorizontalAlignment(HAlign::right);
    label->setVerticalAlignment(VAlign::bottom);
    // The box leaves 120 - 20 = 100 free across and 129 - 29 = 100 free down, one line being 29
    // high.
    EXPECT_EQ(areaOf(white).center(), (topLeft + Point{100, -100}));
    label->setHorizontalAlignment(HAlign::center);
    label->setVerticalAlignment(VAlign::center);
    // A line of 39 leaves 90 free, so the text starts 45 below the top. The square lies 45 lower
    // than at first, not 50, because the extra 10 is beneath it.
    label->setLineHeight(label->lineHeight() + 10);
    EXPECT_EQ(areaOf(white).center(), (topLeft + Point{50, -45}));
}

TEST_F(LabelTest, IsAsSharpAtAnyPixelDensityAndPosition) {
    show("田 Ag", 40, {200, 300});
    const Image direct = screenshot();

    scene().removeAllChildren();
    // Half the design width doubles the scale, so size 20 gives the same 40-pixel letters. The
    // position comes to (200.04, 299.8) in pixels and has to snap to (200, 300) for the pictures
    // to match.
    director().setDesignResolution({200, 300}, ResolutionPolicy::fixedWidth);
    show("田 Ag", 20, {100.02F, 149.9F});
    // Rules out two blank pictures passing as equal.
    EXPECT_FALSE(areaOf(white).isEmpty());
    EXPECT_TRUE(screenshot().pixels == direct.pixels);
}

TEST_F(LabelTest, WhatCannotBeShownDrawsAReplacement) {
    const Image blank = screenshot();
    // A private-use character, a byte that never occurs in UTF-8, and a three-byte sequence cut
    // short after two.
    for (const char* text : {"\U0010FFFD", "\xFF", "\xE3\x81"}) {
        scene().removeAllChildren();
        const auto label = show(text, 20);
        EXPECT_TRUE(label->hasMissingGlyphs());
        EXPECT_GE(label->width(), 10);
        EXPECT_FALSE(screenshot().pixels == blank.pixels);
    }
}

TEST_F(LabelTest, FontsAreFoundByFaceOrFamilyAndFallBackToTheDefault) {
    // These two characters share their code points between Japanese and Chinese but are drawn
    // differently, so the pixels reveal which face was used.
    const auto looks = [this](const std::string& font, const std::string& text = "直骨") {
        scene().removeAllChildren();
        add<Label>(scene(), {200, 300}, text, font, 40.0F);
        return screenshot().pixels;
    };
    const auto japanese = looks(regularFont);
    const auto simplified = looks("fonts/NotoSansCJK-Regular.ttc#SC");
    EXPECT_FALSE(simplified == japanese);
    EXPECT_TRUE(looks("noto sans cjk sc") == simplified);
    // Narrow letters show up a monospaced face, which gives them the same width as any other
    // letter.
    EXPECT_FALSE(looks("Noto Sans Mono CJK JP", "ill") == looks(regularFont, "ill"));
    for (const char* absent : {"No Such Family", "fonts/gone.ttf", "red.png", ""}) {
        EXPECT_TRUE(looks(absent) == japanese) << absent;
    }
    EXPECT_TRUE(hasLogged("missing font: fonts/gone.ttf"));
}

TEST_F(LabelTest, SettingTheShownTextRedrawsNothing) {
    auto label = show("60%", 20);
    // Drawing clears the request that adding the label left behind; without it needsRedraw would
    // be true from the start.
    director().draw();
    label->setText("60%");
    EXPECT_FALSE(director().needsRedraw());
    label->setText("70%");
    EXPECT_TRUE(director().needsRedraw());
}

TEST_F(LabelTest, ALetterFollowsItsSprite) {
    auto label = show("■■", 40);
    const auto second = label->letter(1);
    second->setColor(red);
    const Rect home = areaOf(red);
    EXPECT_EQ(home.center(), (areaOf(white).center() + Point{40, 0}));

    second->setPosition(second->position() + Point{0, 100});
    second->setScale(2);
    EXPECT_NEAR(areaOf(red).center().y, home.center().y + 100, 4);
    EXPECT_NEAR(areaOf(red).width, 2 * home.width, 2);
    second->setVisible(false);
    EXPECT_TRUE(areaOf(red).isEmpty());

    // One letter remains, so index 1 has none. The sprite that the test still holds must be taken
    // off the label, or it would go on showing.
    label->setText(square);
    EXPECT_EQ(label->letter(1), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
}

TEST_F(LabelTest, EffectsLieBeneathAndAroundTheLetters) {
    auto label = show(square, 40);
    const Rect plain = areaOf(white);

    // The offset of 50 exceeds the letter's 40, so the shadow lies clear of it and its whole area
    // can be measured.
    label->setEffects({.shadow = {{red, {50, -20}}}});
    EXPECT_EQ(areaOf(red).center(), (plain.center() + Point{50, -20}));

    // An outline of 4 adds 4 on either side, hence 8 in width, and leaves the letter itself as it
    // was.
    label->setEffects({.edge = TextEffects::Edge::outline, .edgeColor = green, .outlineSize = 4});
    EXPECT_EQ(areaOf(white), plain);
    EXPECT_NEAR(areaOf(green).width, plain.width + 8, 1);

    label->setEffects({.edge = TextEffects::Edge::glow, .edgeColor = blue});
    const auto edge = static_cast<int>(plain.maxX());
    // The glow fades with distance: 2 pixels outside the letter is brighter than 6, where some
    // blue still remains.
    EXPECT_GT(colorAt(edge + 2, 300).b, colorAt(edge + 6, 300).b);
    EXPECT_GT(colorAt(edge + 6, 300).b, 0);
}

TEST_F(LabelTest, ACharacterMapCutsItsLettersFromAStrip) {
    // The strip has two cells of 10: red for the start character 0 and green for 1. It must be
    // saved before the label asks for it by name.
    Image strip(20, 10, red);
    for (int y = 0; y < 10; ++y) std::fill_n(&strip.at(10, y), 10, green);
    savePng(strip, assets / "digits.png");
    auto label = add<CharMapLabel>(scene(), {200, 300}, "0", "digits.png", Size{10, 10}, '0');
    // Four letters of 10 centred on 200 start at 180, so the 1 lies at 180 and the 0 at 210. The -
    // comes before the map's start and the 9 past its end; they leave no colour but keep their
    // places.
    label->setText("1-90");
    EXPECT_EQ(areaOf(green), (Rect{180, 295, 10, 10}));
    EXPECT_EQ(areaOf(red), (Rect{210, 295, 10, 10}));
}

TEST_F(LabelTest, ShowsEachLanguage) {
    float y = 590;
    // Boxes 140 high and 145 apart do not overlap; the fourth ends at 15.
    for (const auto& [face, text] :
         {std::pair{"JP", "こんにちは、はじめまして。今日はちょっと寒いですね！「直接」会えたらいいな♪"},
          {"SC", "你好，很高兴认识你。今天有点冷呢！要是能“直接”见面就好了。"},
          {"TC", "你好，很高興認識你。今天有點冷呢！要是能「直接」見面就好了。"},
          {"JP",
           "Hello, it's lovely to meet you. A little chilly today, isn't it? Wave if you find this fine."}}) {
        auto label = add<Label>(scene(), {20, y}, text, std::string("fonts/NotoSansCJK-Regular.ttc#") + face,
                                24.0F, Size{360, 140});
        label->setAnchor(anchor::topLeft);
        EXPECT_FALSE(label->hasMissingGlyphs()) << text;
        EXPECT_EQ(label->drawnLineCount(), label->lineCount()) << text;
        y -= 145;
    }
    saveScreenshot("labels");
}

TEST(RecentCacheTest, KeepsWhatIsInUseAndStaysWithinItsBudget) {
    constexpr std::size_t entryBytes = 10'000;
    RecentCache<int, std::shared_ptr<int>> cache(10 * entryBytes);
    const auto counted = std::make_shared<int>();
    int made = 0;
    const auto use = [&](int key) {
        cache.get(
            key, [&] { return ++made, counted; }, [](const auto&) { return entryBytes; });
    };
    for (int key = 1; key <= 100; ++key) {
        // Touching key 0 before each new key keeps it recent, so it is made once and the other
        // hundred once each, 101 in all.
        use(0);
        use(key);
    }
    EXPECT_EQ(made, 101);
    // The cached entries share one object, so its use count less the test's own pointer tells how
    // many are alive.
    EXPECT_LE(counted.use_count() - 1, 10);
}

/// Keeps the pixels of each texture, so that what the atlas put where can be read back.
class KeptPixels final : public Display {
public:
    // Counts itself in and out of the display's tally through a reference, so the display must
    // outlive its textures.
    struct Sheet final : Texture {
        // Inside the initialisers live names the parameter, so ++live raises the display's counter
        // and the member is then bound to it.
        Sheet(const Image& image, int& live) : image(image), live(++live) {}
        ~Sheet() override { --live; }
        Image image;
        int& live;
    };

    // The cast holds because createTexture hands out nothing but sheets.
    Image cut(const Texture& texture, Rect area) const {
        const Image& sheet = static_cast<const Sheet&>(texture).image;
        Image part(static_cast<int>(area.width), static_cast<int>(area.height));
        for (int y = 0; y < part.height; ++y) {
            for (int x = 0; x < part.width; ++x)
                part.at(x, y) = sheet.at(static_cast<int>(area.x) + x, static_cast<int>(area.y) + y);
        }
        return part;
    }

    Size frameSize() const override { return {1, 1}; }
    Size outputSize() const override { return {1, 1}; }
    std::unique_ptr<Texture> createTexture(const Image& image) override {
        auto sheet = std::make_unique<Sheet>(image, live);
        // The peak is taken as soon as the new sheet counts, so making one before dropping another
        // would show.
        mostLive = std::max(mostLive, live);
        return sheet;
    }
    void updateTexture(Texture& texture, Point corner, const Image& image) override {
        Image& sheet = static_cast<Sheet&>(texture).image;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x)
                sheet.at(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y) = image.at(x, y);
        }
    }
    void beginFrame() override {}
    void setClip(Rect) override {}
    void draw(const Texture&, Rect, Rect, Color) override {}
    void fill(Rect, Color) override {}
    std::optional<Image> readPixels() override { return std::nullopt; }
    void present() override {}

    int live = 0;
    int mostLive = 0;
};

TEST_F(LabelTest, TheGlyphAtlasKeepsEachGlyphWholeAndStaysWithinItsBudget) {
    // Big glyphs of two sizes, enough to fill the two sheets of the budget about twice over.
    constexpr std::size_t sheetBytes = std::size_t{512} * 512 * sizeof(Color);
    constexpr std::uint32_t glyphCount = 400;
    const GlyphStyle big{.emWidth = 48 * GlyphStyle::stepsPerPixel,
                         .emHeight = 48 * GlyphStyle::stepsPerPixel};
    const GlyphStyle bigger{.emWidth = 60 * GlyphStyle::stepsPerPixel,
                            .emHeight = 60 * GlyphStyle::stepsPerPixel};
    const Font& font = *Typesetter::getInstance().font(regularFont);
    // Declared before the atlas so that it is destroyed after it.
    KeptPixels display;
    GlyphAtlas atlas(2 * sheetBytes);

    // Compares the atlas entry with the glyph rasterised afresh, both in pixels and in placement.
    // An entry without a texture passes only if the glyph has no pixels.
    const auto isWhole = [&](std::uint32_t glyph, const GlyphStyle& style) {
        const GlyphImage wanted = font.rasterise(glyph, style);
        const GlyphAtlas::Entry& found = atlas.find(display, font, glyph, style);
        if (!found.texture) return wanted.image.pixels.empty();
        return display.cut(*found.texture, found.source).pixels == wanted.image.pixels &&
               found.area == Rect{static_cast<float>(wanted.left), static_cast<float>(wanted.top),
                                  wanted.image.size().width, wanted.image.size().height};
    };
    // Every third glyph uses the larger style, so glyphs of both sizes come to the atlas
    // interleaved.
    for (std::uint32_t glyph = 1; glyph <= glyphCount; ++glyph) {
        EXPECT_TRUE(isWhole(glyph, glyph % 3 == 0 ? bigger : big)) << glyph;
    }
    // The latest are still on their sheets, and none has been drawn over by another.
    for (std::uint32_t glyph = glyphCount; glyph > glyphCount - 100; --glyph) {
        EXPECT_TRUE(isWhole(glyph, glyph % 3 == 0 ? bigger : big)) << glyph;
    }
    EXPECT_LE(display.mostLive, 2);
}

}  // namespace
}  // namespace testing_support
