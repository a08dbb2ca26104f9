/*
 * Wraps OpenAL: `AudioDevice` holds a device and makes its context current, and `Voice` plays one
 * sound through whichever context is current. A device must therefore exist before the first voice
 * and until the last is gone. A loopback device makes no sound by itself; its time moves on as
 * `render` pulls samples.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/alext.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

template <class Function>
Function extension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

std::unique_ptr<AudioDevice> open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto opened = std::make_unique<AudioDevice>(device, attributes);
    // The constructor cannot return a failure. When the context could not be created none is
    // current, and dropping the object closes the device again.
    if (!alcGetCurrentContext()) opened.reset();
    return opened;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::openDefault() {
    return open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate) {
    const auto openDevice = extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    // Pairs of key and value, ended by 0. Mono floats match what `render` allocates: one float for
    // each sample asked for.
    const std::array<ALCint, 7> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_MONO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           sampleRate,
                                           0};
    return open(openDevice ? openDevice(nullptr) : nullptr, attributes.data());
}

AudioDevice::AudioDevice(ALCdevice* device, const ALCint* attributes)
    : device_(device), context_(alcCreateContext(device, attributes)) {
    alcMakeContextCurrent(context_.get());
}

AudioDevice::~AudioDevice() {
    // A context must not be current when it is destroyed. The members then go in reverse order,
    // the context before its device.
    alcMakeContextCurrent(nullptr);
}

std::vector<float> AudioDevice::render(int sampleCount) {
    std::vector<float> samples(sampleCount);
    extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(device_.get(), samples.data(), sampleCount);
    return samples;
}

Voice::Voice(const Samples& samples) : duration_(samples.seconds()) {
    alGenBuffers(1, &buffer_);
    // OpenAL copies the values, so `samples` may go afterwards. The size is in bytes: a second of
    // stereo at 44100 Hz is 88200 values, or 176400 bytes.
    alBufferData(buffer_, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.values.data(), static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)),
                 samples.rate);
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
}

Voice::~Voice() {
    // The source goes first, because a buffer still attached to a source cannot be deleted.
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
}

void Voice::play() const {
    alSourcePlay(source_);
}

void Voice::pause() const {
    alSourcePause(source_);
}

void Voice::setVolume(float volume) const {
    alSourcef(source_, AL_GAIN, volume > 0 ? std::min(volume, 1.0F) : 0.0F);
}

void Voice::setLoops(bool loops) const {
    alSourcei(source_, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
}

void Voice::seek(float time) const {
    // A time outside the sound, its very end included, leaves the position as it is.
    if (time >= 0 && time < duration_) alSourcef(source_, AL_SEC_OFFSET, time);
}

float Voice::position() const {
    ALfloat time = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &time);
    return time;
}

SoundState Voice::state() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return SoundState::playing;
    // A voice that has not started counts as `error`, just like one that has ended.
    return state == AL_PAUSED ? SoundState::paused : SoundState::error;
}

}  // namespace engine
