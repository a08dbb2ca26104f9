#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Singleton.h"

namespace engine {

class AudioDevice;
class Voice;
struct Samples;

/// Never used twice while the engine runs.
using SoundId = int;
inline constexpr SoundId noSound = -1;

/// `error` is the state of every id that names no sound, one that has ended or been stopped included.
enum class SoundState { error, playing, paused };

/// Plays WAV, Ogg, FLAC and MP3 assets. The device opens at the first sound; on a machine without one
/// every `play` is refused and the game goes on. A call about an id that names no sound does nothing.
class AudioEngine : public Singleton<AudioEngine> {
public:
    static constexpr std::size_t maxSounds = 32;

    AudioEngine();
    ~AudioEngine();

    /// Decodes a file into the cache on another thread. `completion` runs in a later frame.
    void preload(const std::string& file, std::function<void(bool succeeded)> completion);
    bool isPreloading() const { return preloadCount_ > 0; }

    /// A sound that is playing plays on.
    void uncache(const std::string& file) { cache_.erase(file); }
    void uncacheAll() { cache_.clear(); }
    bool isCached(const std::string& file) const { return cache_.contains(file); }

    /// Decodes the file at once unless it is cached. Volumes are held to 0..1.
    SoundId play(const std::string& file, bool loops, float volume);
    void pause(SoundId id);
    void resume(SoundId id);
    void stop(SoundId id);
    void setVolume(SoundId id, float volume);
    void setLoops(SoundId id, bool loops);

    /// Times are in seconds from the start of the file.
    void seek(SoundId id, float time);
    float position(SoundId id) const;
    float duration(SoundId id) const;
    SoundState state(SoundId id) const;

    void pauseAll();
    void resumeAll();
    void stopAll();

    /// Before the first sound: mixes into memory in place of a sound card. Time then passes for sounds
    /// only as `render` takes their samples, in mono, from -1 to 1.
    void useLoopback(int sampleRate);
    std::vector<float> render(int sampleCount);

    bool hasDevice() const { return device_ != nullptr; }

private:
    bool openDevice();
    Voice* find(SoundId id) const;

    std::unique_ptr<AudioDevice> device_;
    bool deviceMissing_ = false;
    std::map<std::string, std::shared_ptr<const Samples>> cache_;
    std::map<SoundId, std::unique_ptr<Voice>> voices_;
    SoundId nextId_ = 0;
    int preloadCount_ = 0;
    Lifetime lifetime_;
    std::vector<std::future<void>> decoders_;
};

}  // namespace engine
