/*
 * Draws pictures, whole, in slices or in part, and plain boxes, each scaled to the node's content
 * size. `setPicture` sets that size from the picture, and the `draw` methods read both back. Rows
 * of a picture count from its top while a node's y runs upwards, so the partial drawings turn one
 * into the other.
 */
#include "engine/scene/Sprite.h"

#include <array>
#include <utility>

#include "engine/scene/Canvas.h"

namespace engine {
namespace {

/// Where the three slices of a length begin and end, the outer two being `corner` long if they fit.
std::array<float, 4> slices(float length, float corner) {
    // A length of 100 with corner 16 gives 0, 16, 84, 100. A length of 10 gives 0, 5, 5, 10: the
    // corners shrink to meet and the middle vanishes.
    corner = std::min(corner, length / 2);
    return {0, corner, length - corner, length};
}

}  // namespace

Sprite::Sprite(const std::string& picture) : Sprite(Picture::load(picture)) {}

Sprite::Sprite(std::shared_ptr<Picture> picture) {
    setAnchor(anchor::center);
    setPicture(std::move(picture));
}

void Sprite::setPicture(const std::string& picture) {
    setPicture(Picture::load(picture));
}

void Sprite::setPicture(std::shared_ptr<Picture> picture) {
    // Returning here also keeps a content size that was set after the picture.
    if (picture == picture_) return;
    picture_ = std::move(picture);
    Node::setContentSize(picture_->size());
    // A new picture of the same size changes no content size, which alone would ask for no redraw.
    requestRedraw();
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld) {
    canvas.draw(*picture_, toWorld.apply(localBounds()), tint());
}

void ColorBox::draw(Canvas& canvas, const Transform& toWorld) {
    canvas.fill(toWorld.apply(localBounds()), tint());
}

void NineSliceSprite::draw(Canvas& canvas, const Transform& toWorld) {
    const Size source = picture()->size();
    // Whole pixels: a source 50 wide is cut into 16, 18 and 16.
    const Size corner{std::floor(source.width / 3), std::floor(source.height / 3)};
    const auto fromX = slices(source.width, corner.width);
    const auto fromY = slices(source.height, corner.height);
    const auto toX = slices(width(), corner.width);
    const auto toY = slices(height(), corner.height);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect from{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                            fromY[row + 1] - fromY[row]};
            // Row 0 is the picture's top, so with height 100 and corner 16 it lands at y 84.
            const Rect to{toX[column], height() - toY[row + 1], toX[column + 1] - toX[column],
                          toY[row + 1] - toY[row]};
            canvas.draw(*picture(), from, toWorld.apply(to), tint());
        }
    }
}

void ProgressBar::setPercentage(float percentage) {
    percentage = std::clamp(percentage, 0.0F, 100.0F);
    if (std::exchange(percentage_, percentage) != percentage) requestRedraw();
}

void ProgressBar::draw(Canvas& canvas, const Transform& toWorld) {
    const Size source = picture()->size();
    // Whole rows only: 30 percent of 64 rows is 19.2, so the lowest 19 are shown, from row 45 on.
    const float rows = std::round(source.height * percentage_ / 100);
    // Also catches an empty picture, whose height would be divided by below.
    if (rows == 0) return;
    canvas.draw(*picture(), {0, source.height - rows, source.width, rows},
                toWorld.apply(Rect{0, 0, width(), height() * rows / source.height}), tint());
}

}  // namespace engine
