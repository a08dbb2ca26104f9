#pragma once

#include <cstddef>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

// A bubble or a mail frame that holds a single short line is drawn narrower, by the line's length in bytes.

namespace tessaroune {

/// The bytes of full-width text that fit on one line of a box in the language's font; 0 without a usable
/// font.
int measureBytesPerLine(float fontSize, engine::Size box);

/// The share of its width that a one-line frame keeps, at most 1.
float narrowedScale(float frameWidth, std::size_t textBytes, int bytesPerLine);

/// Narrows `frame` when `text` is a single line. English is never narrowed: its letters differ in width.
void narrowToFit(engine::Sprite& frame, const engine::Label& text, int bytesPerLine);

}  // namespace tessaroune
