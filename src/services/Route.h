#pragma once

#include <string>

namespace tessaroune {

inline constexpr int contactCount = 10;

/// One of the two casts. Each has ten contacts and conversations of its own; `Game::route()` is the one
/// being played.
class Route {
public:
    /// The stored "gender": 1 when the player picked the male icon, 0 for the female one.
    explicit constexpr Route(int gender) : female_(gender != 0) {}

    static constexpr Route F() { return Route(1); }
    static constexpr Route M() { return Route(0); }

    friend constexpr bool operator==(Route, Route) = default;

    constexpr int gender() const { return female_ ? 1 : 0; }
    constexpr Route other() const { return Route(1 - gender()); }

    /// The letter of the contacts' stored keys and pictures.
    constexpr char letter() const { return female_ ? 'F' : 'M'; }

    /// The opposite letter, which localized keys and the player's own icon carry.
    constexpr char textLetter() const { return other().letter(); }

    /// `storedKey("isEnd", 3)` is "isEnd_F_3" on route F.
    std::string storedKey(const std::string& stem, int character) const;

    /// `textKey("QUESTION", 3)` is "QUESTION_M_3" on route F.
    std::string textKey(const std::string& stem, int character) const;

    /// `picture("talk/icon", 3)` is "talk/icon_F_04.png" on route F: pictures count from 01.
    std::string picture(const std::string& stem, int character, const std::string& ending = ".png") const;

private:
    bool female_;
};

}  // namespace tessaroune
