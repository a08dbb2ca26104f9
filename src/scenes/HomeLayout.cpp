/*
 * Works out where rows and albums go on the home scene, from the arguments and a few constants
 * alone. For the talk list, stamps become ranks, and ranks become rows that step over those kept
 * for ads. For the albums, one function gives the spacing and the other multiplies it by a slot's
 * column and row.
 */
#include "scenes/HomeLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Utf8.h"
#include "shell/widgets/Builders.h"

namespace tessaroune {
namespace {

constexpr std::size_t previewBytes = 96;

}  // namespace

int adRowCount(int contacts) {
    if (contacts <= 3) return 1;
    return contacts <= 6 ? 2 : 3;
}

std::vector<int> ranksByRecency(const std::vector<std::int64_t>& stamps) {
    std::vector<int> slots(stamps.size());
    std::iota(slots.begin(), slots.end(), 0);
    std::ranges::stable_sort(slots, [&](int a, int b) { return stamps[a] > stamps[b]; });

    std::vector<int> ranks(stamps.size());
    // Turns the sorted slots round into a rank for each slot: stamps 10, 30, 20 sort to slots 1,
    // 2, 0 and give ranks 2, 0, 1.
    for (int rank = 0; const int slot : slots) ranks[slot] = rank++;
    return ranks;
}

int talkRowOf(int rank, bool withOfferRow) {
    int row = rank + (withOfferRow ? 1 : 0);
    // `adRows` must be in ascending order, as each ad row passed can push the contact onto the
    // next. Rank 4 without an offer goes from 4 to 5, which is an ad row, and so to 6.
    for (const int adRow : adRows) {
        if (row >= adRow) ++row;
    }
    return row;
}

std::string shortPreview(const std::string& message) {
    if (message.size() <= previewBytes) return message;
    return std::string(engine::cutUtf8(message, previewBytes)) + "...";
}

bool isAdRowInSight(int index, float scrolled, float viewHeight, float screenHeight) {
    const auto rows = [](int count) { return static_cast<float>(count * talkRowPitch); };
    const int wholeRows = static_cast<int>(viewHeight) / talkRowPitch;
    // In a view 800 high, six whole rows take 708 and 92 are left. On a tall screen the third ad
    // then counts from 4 * 118 - 92 = 380, where the view's lower edge reaches 1180, the end of
    // row 9.
    const float partRow = std::trunc(viewHeight) - rows(wholeRows);
    const bool shortScreen = screenHeight - footerHeight - headerHeight < rows(6);

    if (index == 0) return scrolled < rows(1);
    if (index == 1) return scrolled >= (shortScreen ? rows(1) - partRow : -1) && scrolled < rows(5);
    return scrolled >= rows(shortScreen ? 5 : 10 - wholeRows) - partRow;
}

Size albumSteps(Size album, bool tallScreen, bool tablet) {
    const auto step = [](float length, double factor) {
        return static_cast<float>(std::trunc(std::trunc(length) * factor));
    };
    const double shortScreenFactor = tablet ? 1.1 : 1;
    return {step(album.width, tablet ? 1.6 : 1.5), step(album.height, tallScreen ? 1.4 : shortScreenFactor)};
}

Point albumOffset(int slot, Size steps) {
    constexpr int longRow = 3;
    constexpr int shortRow = 2;
    const int place = slot % (longRow + shortRow);
    const bool inShortRow = place >= longRow;

    const int row = slot / (longRow + shortRow) * 2 + (inShortRow ? 1 : 0);
    const float column =
        inShortRow ? static_cast<float>(place - longRow) - 0.5F : static_cast<float>(place - 1);
    return {column * steps.width, -static_cast<float>(row) * steps.height};
}

}  // namespace tessaroune
