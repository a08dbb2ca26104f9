#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// Where things go on the home scene's tabs.

namespace tessaroune {

// The talk list

inline constexpr int talkRowPitch = 118;

/// The rows that are kept free for ads.
inline constexpr std::array<int, 3> adRows{1, 5, 9};

/// How many of them a list of so many contacts has.
int adRowCount(int contacts);

/// Each slot's place among the others, 0 for the latest stamp. Equal stamps keep the order of the slots.
std::vector<int> ranksByRecency(const std::vector<std::int64_t>& stamps);

/// The row of the contact with this rank, counted from the top past the offer row and the ad rows.
int talkRowOf(int rank, bool withOfferRow);

/// A waiting message as a row previews it: a long one is cut between two characters.
std::string shortPreview(const std::string& message);

/// Whether the ad over `adRows[index]` is in sight when the list is `scrolled` units from its top.
bool isAdRowInSight(int index, float scrolled, float viewHeight, float screenHeight);

// The albums

/// The distance between two columns and between two rows, in whole units.
engine::Size albumSteps(engine::Size album, bool tallScreen, bool tablet);

/// Where an album lies from the middle of the top row. The rows hold three, two, three and two.
engine::Point albumOffset(int slot, engine::Size steps);

}  // namespace tessaroune
