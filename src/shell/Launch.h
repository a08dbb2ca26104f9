#pragma once

#include "engine/ui/Notice.h"

namespace tessaroune {

/// The launch up to the first scene: the view and its resolution, the game object, the search path.
void setUpGame();

/// The game's dialogs' look, for the alerts that the engine draws itself, before the game has started
/// as well.
engine::NoticeLook noticeLook();

}  // namespace tessaroune
