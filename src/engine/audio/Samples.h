#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// A whole decoded sound, in mono or interleaved stereo.
struct Samples {
    int channels = 1;
    int rate = 1;
    std::vector<std::int16_t> values;

    int frames() const { return static_cast<int>(values.size()) / channels; }
    float seconds() const { return static_cast<float>(frames()) / static_cast<float>(rate); }
};

/// Null for a file that holds no sound in one or two channels. Any thread may decode.
std::shared_ptr<const Samples> decodeSound(const std::filesystem::path& file);

}  // namespace engine
