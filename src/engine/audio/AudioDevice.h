#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Samples.h"
#include "engine/core/Owned.h"

namespace engine {

/// An open OpenAL device with its context, which is the current one.
class AudioDevice {
public:
    /// Each is null when there is no such device.
    static std::unique_ptr<AudioDevice> openDefault();
    static std::unique_ptr<AudioDevice> openLoopback(int sampleRate);

    /// Takes over `device`.
    AudioDevice(ALCdevice* device, const ALCint* attributes);
    ~AudioDevice();

    /// For a loopback device only.
    std::vector<float> render(int sampleCount);

private:
    Owned<ALCdevice, alcCloseDevice> device_;
    Owned<ALCcontext, alcDestroyContext> context_;
};

/// One sound on the device, which must outlive it. It starts with `play`.
class Voice {
public:
    explicit Voice(const Samples& samples);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void play() const;
    void pause() const;
    void setVolume(float volume) const;
    void setLoops(bool loops) const;
    void seek(float time) const;
    float position() const;
    float duration() const { return duration_; }
    SoundState state() const;

private:
    ALuint buffer_ = 0;
    ALuint source_ = 0;
    float duration_;
};

}  // namespace engine
