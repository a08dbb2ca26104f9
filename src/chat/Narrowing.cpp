/*
 * Finds how many bytes of full-width text fit on one line by growing a probe label until it wraps,
 * then turns a text's byte length into a horizontal scale for its frame. Both steps count UTF-8
 * bytes, not characters, so the measure and the text must use the same encoding.
 */
#include "chat/Narrowing.h"

#include <algorithm>
#include <string_view>

#include "shell/Game.h"
#include "shell/widgets/Builders.h"

namespace tessaroune {
namespace {

constexpr std::string_view probeCharacter = "あ";

/// Far more than any box holds. Letters without a width would never wrap.
constexpr int longestProbe = 100;

}  // namespace

int measureBytesPerLine(float fontSize, Size box) {
    const auto probe = label("", fontSize, white, box);
    std::string text;
    for (int characters = 0; characters < longestProbe; ++characters) {
        // Taken before the next character is added, so it is the last length that fitted: if the
        // 13th three-byte character wraps, 36 is returned.
        const auto fitting = static_cast<int>(text.size());
        probe->setText(text += probeCharacter);
        if (probe->lineCount() > 1) return fitting;
    }
    return 0;
}

// The frame's width cancels out, leaving length / `bytesPerLine` + 0.1: 12 bytes of 36 give 0.43,
// while 33 of 36 give 1.02, cut to 1. An unmeasured line, 0, keeps the full width.
float narrowedScale(float frameWidth, std::size_t textBytes, int bytesPerLine) {
    if (bytesPerLine <= 0 || frameWidth <= 0) return 1;
    const auto length = static_cast<float>(textBytes + textBytes % 3);
    return std::min(frameWidth / static_cast<float>(bytesPerLine) * length / frameWidth + 0.1F, 1.0F);
}

void narrowToFit(engine::Sprite& frame, const engine::Label& text, int bytesPerLine) {
    if (text.lineCount() > 1 || Game::getInstance().mySelectLanguage == Language::english) return;
    frame.setScale({narrowedScale(frame.width(), text.text().size(), bytesPerLine), 1});
}

}  // namespace tessaroune
