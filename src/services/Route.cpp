/*
 * Joins a stem, a route's letter and a contact's number into keys and picture names; `textKey`
 * borrows the opposite route's `storedKey`, so both share one format.
 */
#include "services/Route.h"

#include "engine/core/Strings.h"

namespace tessaroune {

std::string Route::storedKey(const std::string& stem, int character) const {
    return stem + '_' + letter() + '_' + std::to_string(character);
}

std::string Route::textKey(const std::string& stem, int character) const {
    return other().storedKey(stem, character);
}

std::string Route::picture(const std::string& stem, int character, const std::string& ending) const {
    return engine::format("%s_%c_%02d%s", stem.c_str(), letter(), character + 1, ending.c_str());
}

}  // namespace tessaroune
