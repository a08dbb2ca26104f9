#pragma once

#include <memory>

#include "engine/scene/Sprite.h"
#include "engine/text/CharMapLabel.h"

namespace tessaroune {

/// A number on a small picture. Both are hidden until there is something to count.
class CountBadge {
public:
    CountBadge() = default;

    /// Adds the number beside `picture`, which has been placed already.
    explicit CountBadge(std::shared_ptr<engine::Sprite> picture, float numberScale = 1);

    void show(int count);

private:
    std::shared_ptr<engine::Sprite> picture_;
    std::shared_ptr<engine::CharMapLabel> number_;
};

}  // namespace tessaroune
