/*
 * Answers the layout library's questions about fonts, words, addresses and pictures, and passes
 * its paint calls on to `painter`, which must be set before anything is drawn. Style sheets and
 * pictures are looked up in `source_` by resolved address. Nothing is fetched here: addresses that
 * are not found are gathered in `missingStyleSheets` and `missingPictures`, and the layout goes on
 * without them.
 */
#include "engine/web/PageContainer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

constexpr int defaultFontSize = 16;
constexpr int largestFontSize = 200;
// Weight 500 is drawn regular, 600 and 700 bold.
constexpr int boldWeight = 600;
constexpr int cssPixelsPerInch = 96;
constexpr int pointsPerInch = 72;

Rect toRect(const litehtml::position& box) {
    return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
            static_cast<float>(box.height)};
}

Color toColor(const litehtml::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

// The library lays out in whole pixels. Halves go away from zero: 2.5 becomes 3.
int rounded(float length) {
    return static_cast<int>(std::lround(length));
}

// A no-break space is not in the list, so it stays inside its word.
bool isBlank(char32_t character) {
    return std::u32string_view(U" \t\n\r\f").find(character) != std::u32string_view::npos;
}

/// Kana and ideographs: a line may break before any of them.
bool startsWord(char32_t character) {
    // The ideographic full stop and comma lie below this range and the long vowel mark above it,
    // so they stay with the character before them and do not begin a line.
    const bool isKana = character >= U'ぁ' && character <= U'ヺ';
    return isKana || (character >= U'\u3400' && character <= U'\u9FFF');
}

}  // namespace

// `baseUrl_` reads the member, because the parameter has been moved from by then. The source must
// not be null.
PageContainer::PageContainer(std::shared_ptr<const PageSource> source)
    : source_(std::move(source)), baseUrl_(source_->url) {}

// An absent or empty base means the address of the page itself; a null link gives an empty string.
std::string PageContainer::resolve(const char* link, const char* base) const {
    return link ? resolveUrl(base && *base != '\0' ? base : baseUrl_, link) : "";
}

// Text

litehtml::uint_ptr PageContainer::create_font(const char* /*family*/, int size, int weight,
                                              litehtml::font_style /*style*/, unsigned decoration,
                                              litehtml::font_metrics* metrics) {
    // Family and style are ignored, so fonts differ only in size, weight and lines. The clamp
    // keeps a page from asking for a size of zero or a huge one.
    const PageFont font{.size = static_cast<float>(std::clamp(size, 1, largestFontSize)),
                        .bold = weight >= boldWeight,
                        .underlined = (decoration & litehtml::font_decoration_underline) != 0,
                        .struckThrough = (decoration & litehtml::font_decoration_linethrough) != 0};
    metrics->height = rounded(font.lineHeight());
    metrics->ascent = rounded(font.ascent());
    // Subtracted, not rounded by itself, so that both parts add up to the height. A height of 18.4
    // and an ascent of 13.6 give 18 and 14, hence 4; rounding the descent of 4.8 would give 5, one
    // too many.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = rounded(font.size / 2);
    // Spaces matter only where a line runs under or through them; undrawn, they would leave gaps
    // in it.
    metrics->draw_spaces = font.underlined || font.struckThrough;
    fonts_.push_back(font);
    // The handle is the position counted from 1, so no valid font has the handle 0.
    return fonts_.size();
}

int PageContainer::text_width(const char* text, litehtml::uint_ptr font) {
    return rounded(fontOf(font).widthOf(text));
}

// The library's own never breaks between kana.
void PageContainer::split_text(const char* text, const std::function<void(const char*)>& onWord,
                               const std::function<void(const char*)>& onSpace) {
    std::u32string word;
    const auto endWord = [&] {
        if (!word.empty()) onWord(encodeUtf8(word).c_str());
        word.clear();
    };
    // "ab かな" comes out as the word "ab", a space, and the words "か" and "な". A Latin letter does
    // not start a word, so "かab" stays whole.
    for (const char32_t character : decodeUtf8Leniently(text)) {
        if (isBlank(character) || startsWord(character)) endWord();
        if (isBlank(character)) {
            onSpace(encodeUtf8({&character, 1}).c_str());
        } else {
            word += character;
        }
    }
    // The last word has no blank after it to end it.
    endWord();
}

void PageContainer::transform_text(std::string& text, litehtml::text_transform transform) {
    // Capitalizing changes the first byte and stops: "hello" becomes "Hello".
    const bool onlyFirst = transform == litehtml::text_transform_capitalize;
    for (char& letter : text) {
        // `tolower` and `toupper` are undefined for negative values, which a plain `char` may hold
        // in UTF-8 text.
        const auto byte = static_cast<unsigned char>(letter);
        letter = static_cast<char>(transform == litehtml::text_transform_lowercase ? std::tolower(byte)
                                                                                   : std::toupper(byte));
        if (onlyFirst) break;
    }
}

int PageContainer::pt_to_px(int points) const {
    // 12 points become 12 * 96 / 72 = 16 pixels.
    return rounded(static_cast<float>(points) * cssPixelsPerInch / pointsPerInch);
}

int PageContainer::get_default_font_size() const {
    return defaultFontSize;
}

// What the page refers to

void PageContainer::import_css(std::string& text, const std::string& url, std::string& base) {
    // Handed back to the caller, so that addresses inside the sheet can be resolved against the
    // sheet and not the page.
    base = resolve(url.c_str(), base.c_str());
    // Once only, or a sheet that imports itself would never end.
    if (!importedStyleSheets_.insert(base).second) return;
    if (source_->styleSheets.contains(base)) {
        text = source_->styleSheets.at(base);
    } else {
        missingStyleSheets.insert(base);
    }
}

void PageContainer::load_image(const char* url, const char* base, bool /*redrawWhenReady*/) {
    // A picture without an address must not be listed as missing.
    if (!url || *url == '\0') return;
    const std::string address = resolve(url, base);
    if (!source_->pictures.contains(address)) missingPictures.insert(address);
}

std::shared_ptr<Picture> PageContainer::pictureAt(const char* url, const char* base) const {
    const auto picture = source_->pictures.find(resolve(url, base));
    return picture == source_->pictures.end() ? nullptr : picture->second;
}

// A picture that is not there takes no room of its own.
void PageContainer::get_image_size(const char* url, const char* base, litehtml::size& size) {
    const auto picture = pictureAt(url, base);
    size.width = picture ? rounded(picture->size().width) : 0;
    size.height = picture ? rounded(picture->size().height) : 0;
}

// Paint

void PageContainer::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font,
                              litehtml::web_color color, const litehtml::position& box) {
    painter->write(text, fontOf(font), {toRect(box).x, toRect(box).y}, toColor(color));
}

// Only bullets come here; numbers are drawn as text.
void PageContainer::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    painter->fill(toRect(marker.pos), toColor(marker.color));
}

void PageContainer::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
    // The root's background covers the whole page, even where the root's box is smaller.
    Rect area = background.is_root ? painter->page() : toRect(background.clip_box);
    // The colour goes under the picture, and is all that shows if the picture is not there.
    painter->fill(area, toColor(background.color));
    if (background.image.empty()) return;
    const auto picture = pictureAt(background.image.c_str(), background.baseurl.c_str());
    if (!picture) return;

    const Rect tile = toRect({background.position_x, background.position_y, background.image_size.width,
                              background.image_size.height});
    const auto repeats = [&](litehtml::background_repeat along) {
        return background.repeat == along || background.repeat == litehtml::background_repeat_repeat;
    };
    // An axis that does not repeat is cut down to the single tile. For repeat-x the width stays
    // and the height becomes the tile's; without any repeat both are cut.
    if (!repeats(litehtml::background_repeat_repeat_x))
        area = area.intersection({tile.x, area.y, tile.width, area.height});
    if (!repeats(litehtml::background_repeat_repeat_y))
        area = area.intersection({area.x, tile.y, area.width, tile.height});
    painter->cover(area, picture, tile);
}

void PageContainer::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                                 const litehtml::position& box, bool /*isRoot*/) {
    const auto side = [this](const litehtml::border& border, const litehtml::position& strip) {
        // The styles up to `hidden` draw nothing; every other style, dashed or dotted too, is
        // painted as a solid strip.
        if (border.style > litehtml::border_style_hidden) painter->fill(toRect(strip), toColor(border.color));
    };
    side(borders.left, {box.x, box.y, borders.left.width, box.height});
    // A box from x = 10 with width 100 and a right border of 2 gets its strip at 108, inside the
    // box.
    side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    // Top and bottom come last, so their colours win in the corners, where the strips overlap.
    side(borders.top, {box.x, box.y, box.width, borders.top.width});
    side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
}

// Radii are ignored: a box with round corners clips as a plain rectangle.
void PageContainer::set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) {
    painter->pushClip(toRect(box));
}

void PageContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // The device is reported to be as large as the viewport, so both kinds of media query agree.
    media.width = media.device_width = viewport.width;
    media.height = media.device_height = viewport.height;
    // Bits per colour channel, as the CSS `color` feature counts them.
    media.color = 8;
    media.resolution = cssPixelsPerInch;
}

}  // namespace engine
