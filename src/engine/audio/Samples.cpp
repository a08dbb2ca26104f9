/*
 * Decodes a sound file block by block into 16-bit samples held in memory.
 */
#include "engine/audio/Samples.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Owned.h"

namespace engine {

std::shared_ptr<const Samples> decodeSound(const std::filesystem::path& file) {
    SF_INFO info{};
    const Owned<SNDFILE, sf_close> sound(sf_open(file.c_str(), SFM_READ, &info));
    // A rate below 1 is refused too, since `seconds` divides by it.
    if (!sound || info.channels < 1 || info.channels > 2 || info.samplerate < 1) return nullptr;

    auto samples = std::make_shared<Samples>();
    samples->channels = info.channels;
    samples->rate = info.samplerate;

    // Read as floats: lossy formats overshoot full scale, which would wrap around in the library's shorts.
    constexpr float fullScale = std::numeric_limits<std::int16_t>::max();
    // An even size, so that a block holds whole stereo frames.
    std::array<float, 4096> block{};
    while (const sf_count_t count = sf_read_float(sound.get(), block.data(), block.size())) {
        std::transform(block.begin(), block.begin() + count, std::back_inserter(samples->values),
                       [](float value) {
                           // Clamped before scaling: 1.3 becomes 1 and then 32767, and 0.5 becomes
                           // 16383, the fraction cut off.
                           return static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * fullScale);
                       });
    }
    // A file without samples counts as a failure.
    return samples->values.empty() ? nullptr : samples;
}

}  // namespace engine
