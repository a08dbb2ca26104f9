#include <SDL.h>

#include <cstring>

#include "engine/Stage.h"
#include "engine/sdl/Events.h"

namespace testing_support {
namespace {

using namespace engine;

/// Notes what the window's events become.
class TextTarget : public Node {
public:
    std::vector<TextEvent> events;

    void onTextEvent(const TextEvent& event) override { events.push_back(event); }
};

/// The window's events, without a display, through SDL's own offscreen window.
class SdlEventsTest : public Stage {
protected:
    SdlEventsTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        window = std::make_unique<sdl::Window>("events", Size{90, 160}, SurfaceFormat{});
        scene().addChild(target);
        director().setTextFocus(target);
    }
    ~SdlEventsTest() override {
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void handle(const SDL_Event& event) { sdl::handleEvent(event, *window, engine()); }

    std::unique_ptr<sdl::Window> window;
    std::shared_ptr<TextTarget> target = std::make_shared<TextTarget>();
};

TEST_F(SdlEventsTest, ACompositionKeepsThePartBeingConvertedAndTheCursor) {
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    std::strcpy(edit.edit.text, "今日は雨");
    edit.edit.start = 3;
    edit.edit.length = 1;
    handle(edit);

    // A composition too long for the event's own text comes in a copy, which the handler frees.
    const std::string longer(SDL_TEXTEDITINGEVENT_TEXT_SIZE + 10, 'k');
    SDL_Event extended{};
    extended.type = SDL_TEXTEDITING_EXT;
    extended.editExt.text = SDL_strdup(longer.c_str());
    extended.editExt.start = 2;
    extended.editExt.length = 0;
    handle(extended);

    ASSERT_EQ(target->events.size(), 2);
    for (const TextEvent& event : target->events) EXPECT_EQ(event.kind, TextEvent::Kind::compose);
    EXPECT_EQ(target->events[0].text, "今日は雨");
    EXPECT_EQ(std::pair(target->events[0].start, target->events[0].length), std::pair(3, 1));
    EXPECT_EQ(target->events[1].text, longer);
    EXPECT_EQ(std::pair(target->events[1].start, target->events[1].length), std::pair(2, 0));
}

}  // namespace
}  // namespace testing_support
