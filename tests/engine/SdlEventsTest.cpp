/*
 * Checks that `textEventOf` turns both of SDL's composition events into a compose event that
 * carries the whole text, the start and the length.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/sdl/Events.h"

namespace testing_support {
namespace {

using namespace engine;

TEST(SdlEvents, ACompositionKeepsThePartBeingConvertedAndTheCursor) {
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    std::strcpy(edit.edit.text, "今日は雨");
    // Start and length count characters, not bytes: 3 and 1 pick out 雨, the last of four, though
    // it begins at byte 9 in UTF-8.
    edit.edit.start = 3;
    edit.edit.length = 1;
    const auto converting = sdl::textEventOf(edit);

    // A composition too long for the event's own text comes in a copy.
    const std::string longer(SDL_TEXTEDITINGEVENT_TEXT_SIZE + 10, 'k');
    SDL_Event extended{};
    extended.type = SDL_TEXTEDITING_EXT;
    // SDL's receivers release this text with SDL_free, so it must come from SDL's allocator.
    extended.editExt.text = SDL_strdup(longer.c_str());
    extended.editExt.start = 2;
    extended.editExt.length = 0;
    const auto cursor = sdl::textEventOf(extended);

    ASSERT_TRUE(converting && cursor);
    for (const TextEvent& event : {*converting, *cursor}) EXPECT_EQ(event.kind, TextEvent::Kind::compose);
    EXPECT_EQ(converting->text, "今日は雨");
    EXPECT_EQ(std::pair(converting->start, converting->length), std::pair(3, 1));
    EXPECT_EQ(cursor->text, longer);
    EXPECT_EQ(std::pair(cursor->start, cursor->length), std::pair(2, 0));
}

}  // namespace
}  // namespace testing_support
