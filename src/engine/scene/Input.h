#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

struct Touch {
    int id = 0;      ///< One number for as long as the finger is down.
    Point location;  ///< In world coordinates.
};

/// How far a finger may wander, in design units, and still be tapping.
inline constexpr float tapTolerance = 10;

enum class TouchPhase { began, moved, ended, cancelled };

/// Takes touches one by one. `began` is asked wherever the touch lies, as long as its node is shown on
/// the running scene; the listener that answers true receives the rest of that touch.
struct TouchListener {
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};

    /// The mouse wheel, offered like a touch that begins; `notches` is positive away from the player.
    std::function<bool(Point location, float notches)> wheel{};

    /// What this listener takes is offered to nothing beneath it.
    bool swallows = false;

    /// Also offered what a descendant has swallowed, as a scroll view must be.
    bool watchesDescendants = false;
};

enum class Key { back = 6 };

/// What the keyboard or an input method does to the text being edited.
struct TextEvent {
    enum class Kind { insert, compose, backspace, erase, left, right, home, end, enter };

    Kind kind = Kind::insert;
    std::string text{};  ///< Typed or pasted text, or the whole composition so far (empty when it ends).

    /// In a composition, the letters that the input method is converting, in characters: `length` of them
    /// from `start`. Without a length `start` is the input method's cursor, and -1 says nothing.
    int start = -1;
    int length = -1;
};

}  // namespace engine
