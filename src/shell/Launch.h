#pragma once

namespace tessaroune {

/// The launch up to the first scene: the view and its resolution, the game object, the search path.
void setUpGame();

}  // namespace tessaroune
