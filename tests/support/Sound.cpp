/*
 * Builds a 16-bit mono WAV in memory, one second per level, and reads back the last sample that
 * the audio engine renders.
 */
#include "support/Sound.h"

#include <cmath>
#include <cstdint>

#include "engine/audio/AudioEngine.h"

namespace testing_support {
namespace {

// 24000 in two bytes gives C0 5D. A negative value wraps, but its low bytes are still two's
// complement: -32767 gives 01 80.
std::string littleEndian(std::size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}

}  // namespace

std::string staircaseWav(const std::vector<float>& levels) {
    std::string samples;
    for (const float level : levels) {
        const std::string sample = littleEndian(std::lround(level * INT16_MAX), 2);
        for (int i = 0; i < sampleRate; ++i) samples += sample;
    }
    const std::string pcmMono = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(sampleRate, 4) +
                                littleEndian(std::size_t{sampleRate} * 2, 4) + littleEndian(2, 2) +
                                littleEndian(16, 2);
    const auto chunk = [](const char* name, const std::string& body) {
        return name + littleEndian(body.size(), 4) + body;
    };
    // Sizes leave out a chunk's own 8-byte header: one level makes 48000 bytes of data and a RIFF
    // size of 4 + 24 + 48008 = 48036.
    return chunk("RIFF", "WAVE" + chunk("fmt ", pcmMono) + chunk("data", samples));
}

float listen(double seconds) {
    return engine::AudioEngine::getInstance()
        .render(static_cast<int>(std::lround(seconds * sampleRate)))
        .back();
}

}  // namespace testing_support
