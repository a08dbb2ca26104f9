/*
 * Draws world rectangles on the display, after testing each against the innermost clip and
 * rounding it to pixels. The display's clip follows the top of clips_, whose first entry is the
 * whole visible area, so every pushClip() needs exactly one popClip().
 */
#include "engine/scene/Canvas.h"

#include "engine/scene/Picture.h"

namespace engine {

// World y grows upwards and pixel y downwards: with 300 units on 600 pixels, y 0 goes to 600 and y
// 300 to 0.
Transform worldToDisplay(const Display& display, Size visibleSize) {
    const Size output = display.outputSize();
    return {{output.width / visibleSize.width, -output.height / visibleSize.height}, {0, output.height}};
}

Canvas::Canvas(Display& display, Size visibleSize)
    : display_(display), toDisplay_(worldToDisplay(display, visibleSize)) {
    clips_.push_back({0, 0, visibleSize.width, visibleSize.height});
    display_.setClip(snapped(clips_.back()));
}

void Canvas::draw(Picture& picture, Rect target, Color tint) {
    draw(picture, {0, 0, picture.size().width, picture.size().height}, target, tint);
}

void Canvas::draw(Picture& picture, Rect source, Rect target, Color tint) {
    if (tint.a == 0 || source.isEmpty() || !shows(target)) return;
    if (const Texture* texture = picture.texture(display_))
        display_.draw(*texture, source, snapped(target), tint);
}

void Canvas::fill(Rect target, Color color) {
    if (color.a != 0 && shows(target)) display_.fill(snapped(target), color);
}

void Canvas::pushClip(Rect world) {
    // Cut to the enclosing clip, so an inner one cannot show more than the outer.
    clips_.push_back(world.intersection(clips_.back()));
    display_.setClip(snapped(clips_.back()));
}

void Canvas::popClip() {
    clips_.pop_back();
    display_.setClip(snapped(clips_.back()));
}

// Edges go to whole pixels, so that pictures which touch leave no seam, and a hairline keeps one pixel.
Rect Canvas::snapped(Rect world) const {
    // Edges are rounded, not the width: 10.4 to 20.6 becomes 10 to 21, and a neighbour that starts
    // at 20.6 starts at 21 too.
    const Rect exact = toPixels(world);
    const float left = std::round(exact.x);
    const float top = std::round(exact.y);
    return {left, top, std::max(1.0F, std::round(exact.maxX()) - left),
            std::max(1.0F, std::round(exact.maxY()) - top)};
}

}  // namespace engine
