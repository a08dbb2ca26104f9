/*
 * Checks the engine's core pieces one at a time: encodings, text, locales, timers, file lookup and
 * image decoding. The tests hand values straight to the functions and need no stage; those that
 * need files write them to a TempFolder of their own. Many of the inputs lie right at a limit or
 * just past it, so small changes to them can leave a case untested.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Image.h"
#include "engine/core/ImageHeader.h"
#include "engine/core/Locale.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "support/TempFolder.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::ElementsAre;

TEST(Base64, MatchesTheStandardsVectorsAndForgivesWhatItShould) {
    for (const auto& [bytes, text] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xEF\xBE", "/+++"}}) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // The line break and the exclamation mark are skipped, and the first `=` ends the text, so the
    // last four letters are not read.
    EXPECT_EQ(decodeBase64("Zm\n9v!Yg=Zm9v"), "foob");
    // A lone fourth-group letter carries six bits, too few for a byte, and the whole text is
    // refused rather than cut to "foo".
    EXPECT_EQ(decodeBase64("Zm9vY="), "");
}

TEST(Strings, FormatsAnyLengthAndReadsLeadingIntegers) {
    // With its terminator a text of 127 fills 128 bytes, so the first three lengths lie on both
    // sides of that size.
    for (const std::size_t length : {127, 128, 129, 5000}) {
        const std::string text(length, 'x');
        EXPECT_EQ(format("%s", text.c_str()), text);
    }
    EXPECT_EQ(leadingInteger(" \t+007 apples"), 7);
    EXPECT_EQ(leadingInteger("-12.9"), -12);
    // Two signs are no number, and the last text is too large for 64 bits.
    for (const char* none : {"", "x1", "+-1", "99999999999999999999"})
        EXPECT_FALSE(leadingInteger(none)) << none;
}

TEST(Utf8, RoundTripsRefusesWhatIsMalformedAndCutsBetweenCharacters) {
    EXPECT_EQ(decodeUtf8("aé日😀"), U"aé日😀");
    EXPECT_EQ(encodeUtf8(U"aé日😀"), "aé日😀");
    // In order: a continuation byte alone, an overlong zero, a character cut short, a surrogate, a
    // value above U+10FFFF and a byte that begins nothing.
    for (const char* bad :
         {"\x80", "\xC0\x80", "\xE6\x97", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF\x80\x80\x80"}) {
        EXPECT_FALSE(decodeUtf8(bad));
    }
    // The first byte announces three, but `z` does not continue it, so only that byte is replaced
    // and `z` stays.
    EXPECT_EQ(decodeUtf8Leniently("a\xE6z"), U"a\uFFFDz");
    // The text takes 1 + 3 + 3 bytes. Six would split the last character, so it goes altogether.
    EXPECT_EQ(cutUtf8("a日本", 6), "a日");
    EXPECT_EQ(cutUtf8("a日本", 7), "a日本");
}

TEST(Locale, GivesTheDevicesLanguageAndRegion) {
    using enum DeviceLanguage;
    for (const auto& [locale, language, region] :
         std::vector<std::tuple<std::string, DeviceLanguage, std::string>>{
             {"ja_JP.UTF-8", japanese, "JP"},
             {"zh_CN.UTF-8", simplifiedChinese, "CN"},
             {"zh_HK", traditionalChinese, "HK"},
             {"de_DE@euro", german, "DE"},
             {"C.UTF-8", english, ""}}) {
        EXPECT_EQ(deviceOfLocale(locale).language, language) << locale;
        EXPECT_EQ(deviceOfLocale(locale).region, region) << locale;
    }
}

TEST(Scheduler, HonoursDelayIntervalRepeatsAndKeys) {
    Scheduler timers;
    int second = 0;
    std::vector<int> runs;
    timers.schedule("key", [](float) { FAIL() << "replaced"; });
    // The repeats come on top of the first run: at 3, then at 5 and 7. The timer then removes
    // itself, as isEmpty() shows below.
    timers.schedule("key", [&](float) { runs.push_back(second); }, {.interval = 2, .repeats = 2, .delay = 3});
    // Removes itself while it runs, and another timer that is due later in the same frame.
    timers.schedule("first", [&](float) {
        timers.unschedule("first");
        timers.unschedule("second");
    });
    timers.schedule("second", [](float) { FAIL() << "unscheduled in the same frame"; });

    // The callback captures `second` by reference, so the loop variable itself tells it the time.
    for (second = 1; second <= 12; ++second) timers.advance(1);
    EXPECT_THAT(runs, ElementsAre(3, 5, 7));
    EXPECT_TRUE(timers.isEmpty());
}

TEST(Files, LooksInTheRootBeforeTheSearchPaths) {
    const TempFolder assets;
    assets.write("both.txt", "root");
    assets.write("more/both.txt", "more");
    assets.write("more/only.txt", "only");
    Files found(assets.path(), "/data");
    EXPECT_FALSE(found.exists("only.txt"));

    found.addSearchPath("more");
    EXPECT_EQ(found.read("both.txt"), "root");
    EXPECT_EQ(found.read("only.txt"), "only");
    EXPECT_FALSE(found.exists("more"));
    EXPECT_EQ(found.writablePath(), "/data/");
}

TEST(Image, KeepsAlphaAndRefusesDamagedAndHugePictures) {
    const TempFolder folder;
    const auto pngOf = [&](const Image& image) {
        savePng(image, folder.path() / "a.png");
        return readFile(folder.path() / "a.png").value_or("");
    };
    const Image glass(3, 2, {10, 20, 30, 40});
    EXPECT_EQ(decodeImage(pngOf(glass)).value_or(Image()).pixels, glass.pixels);
    // Forty bytes hold the signature and the whole header, 8 + 25, but not the pixels.
    EXPECT_FALSE(decodeImage(pngOf(glass).substr(0, 40)));
    // The length of one side is enough for a refusal, though the picture has only 5000 pixels.
    EXPECT_FALSE(decodeImage(pngOf({5000, 1})));
    EXPECT_FALSE(decodeImage("<svg/>"));
}

TEST(Image, AHugeSizeCannotHideBehindASmallOne) {
    using namespace std::string_literals;
    const auto gif = [](const std::string& frameSides) {
        return "GIF89a\1\0\1\0\x80\0\0"s + "\xFF\0\0\0\0\0"s + "!\xF9\4\0\0\0\0\0"s + ",\0\0\0\0"s +
               frameSides + "\0\2\2\x44\1\0;"s;
    };
    EXPECT_THAT(decodeImage(gif("\1\0\1\0"s)).value_or(Image()).pixels, ElementsAre(Color{255, 0, 0}));
    EXPECT_FALSE(readImageHeader(gif("\xFF\xFF\xFF\xFF")));

    const std::string smallFrame = "\xFF\xC0\0\x0B\x08\0\2\0\3"s;
    const std::string hugeFrame = "\xFF\xC0\0\x0B\x08\xFF\0\xFF\0"s;
    EXPECT_EQ(readImageHeader("\xFF\xD8\xFF\xFF" + smallFrame).value_or(ImageHeader()).width, 3);
    // Read as a segment, the fill byte or the restart marker leads past the huge frame to the small one.
    for (const auto& [marker, length] : {std::pair{"\xFF"s, 0xC000}, {"\xFF\xD0"s, 0xFFC0}}) {
        std::string jpeg = "\xFF\xD8" + marker + hugeFrame;
        // A segment's length counts from its own two bytes, here at offset 4. A reader that takes
        // the huge frame's first bytes for a length therefore lands at 4 + `length`, exactly where
        // the small frame is appended.
        jpeg.resize(4 + length);
        EXPECT_FALSE(readImageHeader(jpeg + smallFrame));
    }
}

}  // namespace
}  // namespace testing_support
