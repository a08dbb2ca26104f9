#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {

/// A screen 640 units wide is a phone's 320 CSS pixels.
inline constexpr float unitsPerCssPixel = 2;

/// All pages are set in the default face. Lengths are in CSS pixels.
struct PageFont {
    float size = 0;
    bool bold = false;
    bool underlined = false;
    bool struckThrough = false;

    float ascent() const;
    float lineHeight() const;
    float widthOf(const std::string& text) const;
};

/// Turns the paint of a page into nodes. Its rectangles are in CSS pixels from the page's top-left
/// corner, with y pointing down.
class PagePainter {
public:
    explicit PagePainter(Rect page);

    /// Everything painted, anchored at its bottom-left corner.
    const std::shared_ptr<Node>& result() const { return clips_.front().node; }
    Rect page() const { return clips_.front().area; }

    void fill(Rect area, Color color);
    void write(const std::string& text, const PageFont& font, Point topLeft, Color color);

    /// Covers `area` with copies of a picture, of which one lies at `tile`.
    void cover(Rect area, std::shared_ptr<Picture> picture, Rect tile);

    void pushClip(Rect area);
    void popClip();

private:
    struct Clip {
        std::shared_ptr<Node> node;
        Rect area;
    };

    void place(const std::shared_ptr<Node>& node, Rect area);

    std::vector<Clip> clips_;
    int nodeCount_ = 0;
};

}  // namespace engine
