#pragma once

#include <vector>

#include "engine/core/Display.h"

namespace engine {

class Picture;

/// One frame being drawn. Its rectangles are in world coordinates, except for a `source`, which is in
/// the pixels of a picture from its top-left corner.
class Canvas {
public:
    Canvas(Display& display, Size visibleSize);

    Display& display() const { return display_; }

    /// Display pixels per design unit: the density at which text is to be rasterised.
    float pixelsPerUnit() const { return toDisplay_.scale.x; }

    /// Where a world rectangle lies on the display. For drawing on `display()` pixel by pixel.
    Rect toPixels(Rect world) const { return toDisplay_.apply(world); }

    /// False when nothing of the rectangle would be seen.
    bool shows(Rect world) const { return !world.intersection(clips_.back()).isEmpty(); }

    void draw(Picture& picture, Rect target, Color tint = white);
    void draw(Picture& picture, Rect source, Rect target, Color tint);
    void fill(Rect target, Color color);

    void pushClip(Rect world);
    void popClip();

private:
    Rect snapped(Rect world) const;

    Display& display_;
    Transform toDisplay_;
    std::vector<Rect> clips_;
};

/// Takes world coordinates to the pixels of `display`.
Transform worldToDisplay(const Display& display, Size visibleSize);

}  // namespace engine
