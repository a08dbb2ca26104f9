/*
 * Puts a count in the middle of a badge picture and shows or hides the two together.
 */
#include "scenes/Badges.h"

#include <string>

#include "shell/widgets/Builders.h"

namespace tessaroune {
namespace {

constexpr Size digitSize{17, 26};

}  // namespace

std::shared_ptr<engine::CharMapLabel> addBadgeCount(Node& badge, float scale) {
    badge.setVisible(false);
    // The count is a sibling of the badge, not its child, so hiding the badge alone would leave it
    // visible. The badge must already have a parent.
    return add(*badge.parent(),
               std::make_shared<engine::CharMapLabel>("0", "talk/nam_talk_batch.png", digitSize, '0'),
               {.at = boxOf(badge).center(), .scale = uniform(scale), .hidden = true, .z = badge.zOrder()});
}

void showOnBadge(Node& badge, engine::CharMapLabel& badgeCount, int count) {
    badge.setVisible(count > 0);
    badgeCount.setVisible(count > 0);
    if (count > 0) badgeCount.setText(std::to_string(count));
}

}  // namespace tessaroune
