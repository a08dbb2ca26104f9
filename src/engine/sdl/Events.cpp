/*
 * Sorts SDL's events by type and passes them on as calls to the director or the engine; nothing is
 * kept here between events. A mouse position goes from window units to picture pixels through the
 * window, and from there to world coordinates through the director. Keys, typed text and
 * compositions first become a `TextEvent`, while window events drive the life cycle and redrawing.
 * Only `SDL_QUIT` makes `handleEvent` return false.
 */
#include "engine/sdl/Events.h"

#include "engine/Engine.h"

namespace engine::sdl {
namespace {

using Kind = TextEvent::Kind;

// Only a press is tested against the visible area. Moves and releases pass from anywhere, so a
// drag that began inside can still end over a black bar.
void onMouse(TouchPhase phase, const Window& window, int x, int y) {
    const Point at = director().toWorld(window.toPicture(x, y));
    const Size visible = director().visibleSize();
    // Pictures reach beyond the visible area, but the black bars of the letterbox are not part of the game.
    if (phase == TouchPhase::began && !Rect{0, 0, visible.width, visible.height}.contains(at)) return;
    director().touch(phase, {.location = at});
}

// Plain letters yield nothing here, because their text arrives separately as `SDL_TEXTINPUT`.
// Ctrl+V and Shift+Insert are tested first, since the switch looks at the key without its
// modifiers.
std::optional<TextEvent> editingOf(const SDL_Keysym& key) {
    const bool pastes = (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) ||
                        (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
    // SDL allocates the clipboard's text for the caller. The temporary handle frees it at the end
    // of this statement, after the event has been built.
    if (pastes) return TextEvent{Kind::insert, Handle<char>(SDL_GetClipboardText()).get()};

    switch (key.sym) {
        case SDLK_BACKSPACE:
            return TextEvent{Kind::backspace};
        case SDLK_DELETE:
            return TextEvent{Kind::erase};
        case SDLK_LEFT:
            return TextEvent{Kind::left};
        case SDLK_RIGHT:
            return TextEvent{Kind::right};
        case SDLK_HOME:
            return TextEvent{Kind::home};
        case SDLK_END:
            return TextEvent{Kind::end};
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return TextEvent{Kind::enter};
        default:
            return std::nullopt;
    }
}

void onWindow(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return engine.enterBackground();
        // A minimised window can come back either way. Maximising a visible window also lands
        // here, so `enterForeground` may come without an `enterBackground` before it.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return engine.enterForeground();
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The input method drops its composition when the keyboard goes elsewhere, and may or may not
            // say so. Ending the editing keeps what the player saw, once.
            director().setTextFocus(nullptr);
            return director().cancelTouches();
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return director().requestRedraw();
        default:
            return;
    }
}

}  // namespace

std::optional<TextEvent> textEventOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            return editingOf(event.key.keysym);
        case SDL_TEXTINPUT:
            return TextEvent{Kind::insert, event.text.text};
        case SDL_TEXTEDITING:
            return TextEvent{Kind::compose, event.edit.text, event.edit.start, event.edit.length};
        // The text of this event belongs to whoever receives it, and the handle frees it here.
        // Converting the same event a second time would free it twice.
        case SDL_TEXTEDITING_EXT:
            return TextEvent{Kind::compose, Handle<char>(event.editExt.text).get(), event.editExt.start,
                             event.editExt.length};
        default:
            return std::nullopt;
    }
}

bool handleEvent(const SDL_Event& event, const Window& window, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            onWindow(event.window, engine);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            onMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended, window,
                    event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            onMouse(TouchPhase::moved, window, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            director().wheel(director().toWorld(window.toPicture(event.wheel.mouseX, event.wheel.mouseY)),
                             event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_TEXTEDITING_EXT:
            // Most key presses are no editing command and end here without effect.
            if (const auto editing = textEventOf(event)) director().editText(*editing);
            break;
        // Escape acts on release, so the repeated presses of a held key give a single back.
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) director().releaseKey(Key::back);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine::sdl
