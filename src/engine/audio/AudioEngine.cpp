/*
 * Keeps decoded sounds in a cache by file name and playing voices in a map by id. `preload` and
 * `play` both fill the cache, and `play` makes a voice from it. The other calls go through `find`,
 * which treats an ended voice as absent even while it is still in the map. Ended voices are
 * cleared out at the next `play`.
 */
#include "engine/audio/AudioEngine.h"

#include <chrono>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

AudioEngine::AudioEngine() = default;
// Members go in reverse order: `decoders_` first, which waits for decoding still under way, and
// the voices before the device they play on.
AudioEngine::~AudioEngine() = default;

// Success, failure and a cached file all end in a posted `finish`, so `completion` does not run
// inside this call. The decoding thread leaves the cache and the count to `finish`.
void AudioEngine::preload(const std::string& file, std::function<void(bool)> completion) {
    ++preloadCount_;
    auto finish = lifetime_.guard(
        [this, file, completion = std::move(completion)](const std::shared_ptr<const Samples>& samples) {
            --preloadCount_;
            if (samples) cache_[file] = samples;
            completion(samples != nullptr);
        });

    const auto path = files().find(file);
    if (isCached(file) || !path) {
        // Holds the samples from now on, so an `uncache` before `finish` runs does not turn
        // success into failure.
        post([finish, samples = isCached(file) ? cache_.at(file) : nullptr] { finish(samples); });
        return;
    }
    // The future of `std::async` waits in its destructor, so only those already done are dropped.
    std::erase_if(decoders_, [](const std::future<void>& decoder) {
        return decoder.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    decoders_.push_back(std::async(std::launch::async, [finish = std::move(finish), path]() mutable {
        post([finish = std::move(finish), samples = decodeSound(*path)] { finish(samples); });
    }));
}

bool AudioEngine::openDevice() {
    // A failed opening is remembered, so it is tried and logged once.
    if (!device_ && !deviceMissing_) {
        device_ = AudioDevice::openDefault();
        deviceMissing_ = !device_;
        if (deviceMissing_) log("no sound device: playing on in silence");
    }
    return hasDevice();
}

SoundId AudioEngine::play(const std::string& file, bool loops, float volume) {
    if (!isCached(file)) {
        const auto path = files().find(file);
        auto samples = path ? decodeSound(*path) : nullptr;
        if (!samples) return noSound;
        cache_[file] = std::move(samples);
    }
    // Clears ended voices before counting, so they take no place among the `maxSounds`; paused
    // ones do.
    std::erase_if(voices_, [](const auto& entry) { return entry.second->state() == SoundState::error; });
    if (voices_.size() >= maxSounds || !openDevice()) return noSound;

    auto voice = std::make_unique<Voice>(*cache_.at(file));
    voice->setLoops(loops);
    voice->setVolume(volume);
    voice->play();
    // A voice that did not start is dropped here, and its id stays free for the next sound.
    if (voice->state() == SoundState::error) return noSound;
    voices_[nextId_] = std::move(voice);
    return nextId_++;
}

Voice* AudioEngine::find(SoundId id) const {
    const auto entry = voices_.find(id);
    return entry != voices_.end() && entry->second->state() != SoundState::error ? entry->second.get()
                                                                                 : nullptr;
}

void AudioEngine::pause(SoundId id) {
    if (const Voice* voice = find(id)) voice->pause();
}

void AudioEngine::resume(SoundId id) {
    // Playing a voice in any other state would start it over.
    if (state(id) == SoundState::paused) voices_.at(id)->play();
}

void AudioEngine::stop(SoundId id) {
    voices_.erase(id);
}

void AudioEngine::setVolume(SoundId id, float volume) {
    if (const Voice* voice = find(id)) voice->setVolume(volume);
}

void AudioEngine::setLoops(SoundId id, bool loops) {
    if (const Voice* voice = find(id)) voice->setLoops(loops);
}

void AudioEngine::seek(SoundId id, float time) {
    if (const Voice* voice = find(id)) voice->seek(time);
}

float AudioEngine::position(SoundId id) const {
    const Voice* voice = find(id);
    return voice ? voice->position() : 0;
}

float AudioEngine::duration(SoundId id) const {
    const Voice* voice = find(id);
    return voice ? voice->duration() : 0;
}

SoundState AudioEngine::state(SoundId id) const {
    const Voice* voice = find(id);
    return voice ? voice->state() : SoundState::error;
}

void AudioEngine::pauseAll() {
    for (const auto& [id, voice] : voices_) pause(id);
}

void AudioEngine::resumeAll() {
    for (const auto& [id, voice] : voices_) resume(id);
}

void AudioEngine::stopAll() {
    voices_.clear();
}

void AudioEngine::useLoopback(int sampleRate) {
    stopAll();
    // The old device goes before the new one opens: its destructor clears the current context and
    // would otherwise take away the new one's.
    device_.reset();
    device_ = AudioDevice::openLoopback(sampleRate);
    deviceMissing_ = !device_;
}

std::vector<float> AudioEngine::render(int sampleCount) {
    // Without a device this gives silence of the same length.
    return device_ ? device_->render(sampleCount) : std::vector<float>(sampleCount);
}

}  // namespace engine
