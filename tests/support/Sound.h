#pragma once

#include <string>
#include <vector>

namespace testing_support {

/// Of the files below, and of the loopback device that plays them.
inline constexpr int sampleRate = 24'000;

/// The bytes of a mono WAV file that holds each level, from -1 to 1, for one second. What is heard of it
/// therefore tells where it is playing, and how loud.
std::string staircaseWav(const std::vector<float>& levels);

/// Lets time pass for the sounds, and answers the level at its end.
float listen(double seconds);

}  // namespace testing_support
