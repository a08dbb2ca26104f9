#pragma once

/// The values of `saved::reviewSee`. The prompt is due after the first gift, and is shown once.
namespace tessaroune::reviewState {

inline constexpr int notDue = 0;
inline constexpr int due = 1;
inline constexpr int shown = 2;

}  // namespace tessaroune::reviewState
