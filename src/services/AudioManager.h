#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Singleton.h"

namespace tessaroune {

/// Which of the sound table's two halves a name is looked up in.
enum class AudioType { bgm = 0, sfx = 1 };

/// Music and effects by logical name, with the player's stored switches and volumes. A file is preloaded
/// and plays when that has finished, so a call that starts a sound answers `engine::noSound`.
class AudioManager : public engine::Singleton<AudioManager> {
public:
    /// An entry of the sound table. The part from `loopStart` to `loopEnd`, in seconds, is heard
    /// `loopCount` + 1 times, or without end for 0. Without such a part, any count but 0 loops the file.
    struct SmartAudioInfo {
        std::string file;
        float loopStart = 0;
        float loopEnd = 0;
        int loopCount = 0;
    };

    static constexpr int noChannel = -1;

    AudioManager();
    ~AudioManager();

    // The sound table

    /// Reads {"BGM": {name: entry}, "SFX": {name: entry}}, where an entry is a file or
    /// [file, loopCount, loopStart, loopEnd]. False, changing nothing, when it is no JSON object.
    bool loadConfigFromFile(const std::string& path);

    /// The asset of a name, with the platform's first extension that exists when it has none; else empty.
    std::string getFile(AudioType type, const std::string& name) const;

    void uncacheFile(AudioType type, const std::string& name) const;
    void uncacheBgm(const std::string& name) const { uncacheFile(AudioType::bgm, name); }
    void uncacheSfx(const std::string& name) const { uncacheFile(AudioType::sfx, name); }
    void uncacheAll() { sounds_.uncacheAll(); }

    /// Nothing to do: playing preloads by itself.
    void preloadFile(AudioType /*type*/, const std::string& /*name*/) {}
    void preloadBgm(const std::string& name) { preloadFile(AudioType::bgm, name); }
    void preloadSfx(const std::string& name) { preloadFile(AudioType::sfx, name); }

    // Switches and volumes. Switching off stops what plays; switching on starts nothing.

    bool getAudio() const { return audioEnabled; }
    bool getBgm() const { return bgmEnabled; }
    bool getSfx() const { return sfxEnabled; }
    void setAudio(bool on);
    void setBgm(bool on);
    void setSfx(bool on);

    float getVolume() const { return volume; }
    float getBgmVolume() const { return bgmVolume; }
    float getSfxVolume() const { return sfxVolume; }
    /// Sets all three volumes.
    void setVolume(float level, bool save);
    void setBgmVolume(float level, bool save);
    void setSfxVolume(float level, bool save);

    // Music: one track at a time. A fade time of 0 acts at once.

    /// Answers the track's id when it is already playing.
    engine::SoundId playBgm(const std::string& name, float fadeTime);
    engine::SoundId playBgm(const std::string& name, float fadeTime, float level);
    void stopBgm(float fadeTime, bool uncache);
    /// Without `autoResume`, only a forced resume brings the music back.
    void pauseBgm(float fadeTime, bool autoResume);
    void resumeBgm(float fadeTime, bool force);

    /// Takes looping music that has passed its loop's end back to the loop's start.
    void updateBgm(float dt);

    // Effects. They play at the effects volume; one on a channel stops the channel's former effect.

    void setSfxMaxChannels(int count) { sfxMaxChannels = static_cast<float>(count); }
    engine::SoundId playSfx(const std::string& name, int channel, float level = 1);
    engine::SoundId playSfx(const std::string& name, float level) { return playSfx(name, noChannel, level); }
    /// `engine::noSound` stops the effect of every channel.
    void stopSfx(engine::SoundId id);
    /// Effects are short, so these two only keep the marker.
    void pauseSfx(bool autoResume) { sfxAutoResume = autoResume; }
    void resumeSfx(bool force) { sfxAutoResume = sfxAutoResume || force; }
    void updateSfx(float /*dt*/) {}

    // Everything

    void pauseAll(bool autoResume);
    /// Does nothing unless forced.
    void resumeAll(bool force);
    void stopAll();

private:
    using Table = std::map<std::string, SmartAudioInfo>;

    struct Fade {
        enum class Kind { none, afterPlay, toStop, afterResume, toPause };

        Kind kind = Kind::none;
        float from = 0;
        float to = 0;
        float duration = 0;
        bool uncache = false;
        float elapsed = 0;

        float level() const { return elapsed < duration ? from + (to - from) * elapsed / duration : to; }
        bool fadesOut() const { return kind == Kind::toStop || kind == Kind::toPause; }
    };
    struct Channel {
        std::string name;
        engine::SoundId id = engine::noSound;
    };

    SmartAudioInfo entryOf(AudioType type, const std::string& name) const;

    /// Plays a preloaded file, with the timers that repeat its entry's loop.
    engine::SoundId start(const std::string& file, const SmartAudioInfo& entry, float level);

    void playBgmPreloadCallback(const std::string& name, const std::string& file, const Fade& fade);
    void startFade(const Fade& fade);
    void advanceFade(float dt);
    void holdBgmAt(float level) { startFade({.to = level}); }
    void endBgm(bool uncache);

    void playSfxPreloadCallback(const std::string& name, const std::string& file, int channel);
    bool isChannel(int channel) const { return channel >= 0 && static_cast<float>(channel) < sfxMaxChannels; }

    engine::AudioEngine& sounds_;
    std::string configFile;
    bool audioEnabled;
    bool bgmEnabled;
    bool sfxEnabled;
    float sfxMaxChannels = 8;
    bool bgmAutoResume = true;
    bool sfxAutoResume = true;
    float volume;
    float bgmVolume;
    float sfxVolume;
    Table bgmTable;
    std::string currentBgm;
    engine::SoundId currentBgmId = engine::noSound;
    /// Counts up whenever the music that is being preloaded is no longer wanted.
    unsigned bgmRequest_ = 0;
    Fade bgmFade;
    Table sfxTable;
    std::map<int, Channel> sfxChannels;
    engine::Lifetime lifetime_;
};

}  // namespace tessaroune
