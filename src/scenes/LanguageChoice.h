#pragma once

#include "services/LocaleManager.h"
#include "services/SaveKeys.h"
#include "shell/Game.h"

namespace tessaroune {

/// Stores the player's choice and loads its texts. What is on screen keeps the old ones until it is rebuilt.
inline void chooseLanguage(Language language) {
    saved::mySelectLanguage().save(language);
    Game::getInstance().mySelectLanguage = language;
    LocaleManager::getInstance().changeLanguage();
}

}  // namespace tessaroune
