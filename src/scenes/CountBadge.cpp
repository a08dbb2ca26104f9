/*
 * Keeps a picture and the number centred on it, and switches both together.
 */
#include "scenes/CountBadge.h"

#include <utility>

#include "shell/widgets/Builders.h"

namespace tessaroune {

CountBadge::CountBadge(std::shared_ptr<engine::Sprite> picture, float numberScale)
    : picture_(std::move(picture)),
      number_(std::make_shared<engine::CharMapLabel>("0", "talk/nam_talk_batch.png", Size{17, 26}, '0')) {
    // The number joins the picture's parent, so the picture must already have one.
    add(*picture_->parent(), number_,
        {.at = boxOf(*picture_).center(), .scale = uniform(numberScale), .z = picture_->zOrder()});
    show(0);
}

void CountBadge::show(int count) {
    // Requires a badge built with a picture; a default-constructed one holds null pointers.
    picture_->setVisible(count > 0);
    number_->setVisible(count > 0);
    if (count > 0) number_->setText(std::to_string(count));
}

}  // namespace tessaroune
