/*
 * Builds a tree of nodes from paint calls, turning CSS pixels with y pointing down into scene
 * units with y pointing up. Fills, text, tiles and clips all end in place(), which attaches a node
 * to the innermost clip on a stack. The bottom of that stack is the page's own node, which is the
 * result and is never popped. One count of nodes limits the whole page, and paint beyond it is
 * dropped.
 */
#include "engine/web/PagePainter.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/Typesetter.h"

namespace engine {
namespace {

// The server decides how much there is to paint, and must not decide the game's frame rate.
constexpr int maxNodes = 20'000;
// The limit for one call of cover(). The tiles share a single node, so the count of nodes does not
// restrain them.
constexpr float maxTiles = 1024;

// In ems.
constexpr float boldOutline = 0.02F;
constexpr float ruleThickness = 0.06F;
constexpr float underlineDrop = 0.12F;
constexpr float strikeHeight = 0.3F;

const Font& defaultFace() {
    return *Typesetter::getInstance().font({});
}

/// Filled with copies of a picture, side by side, from its top-left corner.
class TileBox : public Node {
public:
    TileBox(std::shared_ptr<Picture> picture, int columns, int rows)
        : picture_(std::move(picture)), columns_(columns), rows_(rows) {}

private:
    void draw(Canvas& canvas, const Transform& toWorld) override {
        // Scaled so that a tile is a unit square: in a box 300 wide with 3 columns, column 2
        // covers 200 to 300. Both counts must be at least 1, which cover() sees to.
        const Transform tiles = toWorld.after({{width() / columns_, height() / rows_}, {}});
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                canvas.draw(*picture_,
                            tiles.apply(Rect{static_cast<float>(column), static_cast<float>(row), 1, 1}));
            }
        }
    }

    std::shared_ptr<Picture> picture_;
    int columns_;
    int rows_;
};

}  // namespace

float PageFont::ascent() const {
    return defaultFace().ascent() * size;
}

float PageFont::lineHeight() const {
    return defaultFace().lineHeight() * size;
}

float PageFont::widthOf(const std::string& text) const {
    float ems = 0;
    // Advances are in ems. Bold is not considered, because it is painted as an outline and leaves
    // the advances alone.
    for (const ShapedGlyph& glyph : defaultFace().shape(decodeUtf8Leniently(text))) ems += glyph.advance;
    return ems * size;
}

PagePainter::PagePainter(Rect page) : clips_{{std::make_shared<Node>(), page}} {
    result()->setContentSize({page.width * unitsPerCssPixel, page.height * unitsPerCssPixel});
}

void PagePainter::place(const std::shared_ptr<Node>& node, Rect area) {
    // Refused nodes are counted too, so once the limit is passed nothing more is attached.
    if (++nodeCount_ > maxNodes) return;
    const Clip& parent = clips_.back();
    node->setContentSize({area.width * unitsPerCssPixel, area.height * unitsPerCssPixel});
    // The position is the distance between the two bottom edges. In a clip from y 100 to 300, an
    // area from 120 to 150 ends 150 pixels above the bottom, which makes 300 units.
    node->setPosition(Point{area.x - parent.area.x, parent.area.maxY() - area.maxY()} * unitsPerCssPixel);
    parent.node->addChild(node);
}

void PagePainter::fill(Rect area, Color color) {
    area = area.intersection(page());
    // What cannot be seen is left out before it uses up any of the node allowance.
    if (color.a == 0 || area.isEmpty()) return;
    const auto box = std::make_shared<ColorBox>();
    box->setColor(color);
    box->setOpacity(color.a);
    place(box, area);
}

void PagePainter::write(const std::string& text, const PageFont& font, Point topLeft, Color color) {
    // Spares the shaping of text that place() would refuse anyway.
    if (nodeCount_ > maxNodes) return;
    const float width = font.widthOf(text);
    // Blank text needs no label but still gets its lines below, so an underline runs on between
    // words.
    if (!trimmed(text).empty()) {
        const auto label = std::make_shared<Label>(text, "", font.size * unitsPerCssPixel);
        label->setTextColor(color);
        if (font.bold) {
            label->setEffects({.edge = TextEffects::Edge::outline,
                               .edgeColor = {color.r, color.g, color.b},
                               .outlineSize = label->fontSize() * boldOutline});
        }
        // A label is anchored at its centre, so an outline does not move its letters.
        const auto box = std::make_shared<Node>();
        // place() gives the box its size, which the centring of the label then reads.
        place(box, {topLeft.x, topLeft.y, width, font.lineHeight()});
        label->setPosition({box->width() / 2, box->height() / 2});
        box->addChild(label);
    }

    const auto rule = [&](float emsBelowBaseline) {
        // Offsets count from the baseline, downwards. At size 20 with the baseline at 116, the
        // underline starts at 118.4 and the strike at 110, each 1.2 thick.
        const float y = topLeft.y + font.ascent() + emsBelowBaseline * font.size;
        fill({topLeft.x, y, std::ceil(width), font.size * ruleThickness}, color);
    };
    if (font.underlined) rule(underlineDrop);
    if (font.struckThrough) rule(-strikeHeight);
}

void PagePainter::cover(Rect area, std::shared_ptr<Picture> picture, Rect tile) {
    area = area.intersection(page());
    if (area.isEmpty() || tile.isEmpty()) return;
    // Steps back from the given tile to the last tile edge at or before the area. With a tile at
    // 50 that is 20 wide and an area from 0 to 100, floor(-50 / 20) = -3 gives -10, and 6 columns
    // reach past 100.
    const float left = tile.x + std::floor((area.x - tile.x) / tile.width) * tile.width;
    const float top = tile.y + std::floor((area.y - tile.y) / tile.height) * tile.height;
    const float columns = std::ceil((area.maxX() - left) / tile.width);
    const float rows = std::ceil((area.maxY() - top) / tile.height);

    // Of so many tiles each is tiny, and fewer, stretched ones look much the same.
    const float drawnColumns =
        std::clamp(columns, 1.0F, std::max(std::sqrt(maxTiles), maxTiles / std::max(rows, 1.0F)));
    const float drawnRows = std::clamp(rows, 1.0F, maxTiles / drawnColumns);
    // Whole tiles can stick out of the area on every side, so they are cut to it.
    pushClip(area);
    place(std::make_shared<TileBox>(std::move(picture), static_cast<int>(drawnColumns),
                                    static_cast<int>(drawnRows)),
          {left, top, columns * tile.width, rows * tile.height});
    popClip();
}

void PagePainter::pushClip(Rect area) {
    const auto box = std::make_shared<Node>();
    box->setClipsChildren(true);
    place(box, area);
    // Pushed even if place() refused the box, so that each pop still matches its push.
    clips_.push_back({box, area});
}

void PagePainter::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

}  // namespace engine
