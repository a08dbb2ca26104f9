/*
 * Starts, fades, loops and stops sounds. A request passes the switches and the file lookup, waits
 * for the preload, and its callback then starts the sound. Music has one current track and one
 * fade, which a timer moves on until it holds a level, pauses or ends the track; a request number
 * weeds out music that is no longer wanted when its loading ends. Effects have no fade and are
 * remembered by channel, if they have one.
 */
#include "engine/core/Runtime.h"
#include "services/AudioManager.h"
#include "services/SoundLoop.h"

namespace tessaroune {
namespace {

using engine::noSound;
using engine::SoundId;
using engine::SoundState;

constexpr const char* fadeTimer = "audio_fade_bgm";

}  // namespace

// Any count but 0 makes the engine loop the whole file. The loop timers need a valid id, so a
// failed start schedules none.
SoundId AudioManager::start(const std::string& file, const SmartAudioInfo& entry, float level) {
    const SoundId id = sounds_.play(file, entry.loopCount != 0, level);
    if (id != noSound) scheduleLoop(id, {entry.loopStart, entry.loopEnd}, entry.loopCount);
    return id;
}

// Music

SoundId AudioManager::playBgm(const std::string& name, float fadeTime) {
    return playBgm(name, fadeTime, bgmVolume);
}

SoundId AudioManager::playBgm(const std::string& name, float fadeTime, float level) {
    const std::string file = getFile(AudioType::bgm, name);
    if (!audioEnabled || !bgmEnabled || file.empty()) return noSound;
    // Only a track that is sounding is kept; a paused one is ended and loaded afresh.
    if (name == currentBgm && sounds_.state(currentBgmId) == SoundState::playing) {
        // Asking for a track that is fading out cancels the pending stop or pause. Otherwise the
        // track goes on as it is and `level` is ignored.
        if (bgmFade.fadesOut()) holdBgmAt(level);
        return currentBgmId;
    }

    // This must come before the lambda takes its number, because endBgm raises it. If the number
    // was 4, this request carries 5; a further playBgm or stop makes it 6, and the callback for 5
    // does nothing. The switches need no second look there, as switching off raises the number
    // too.
    endBgm(true);
    const Fade fade{.kind = Fade::Kind::afterPlay, .to = level, .duration = fadeTime};
    sounds_.preload(file, lifetime_.guard([this, name, file, fade, request = bgmRequest_](bool succeeded) {
        if (succeeded && request == bgmRequest_) playBgmPreloadCallback(name, file, fade);
    }));
    return noSound;
}

void AudioManager::playBgmPreloadCallback(const std::string& name, const std::string& file,
                                          const Fade& fade) {
    // With a fade time the level is 0 at first, so no loud moment precedes the fade in; without
    // one it is the full level.
    const SoundId id = start(file, entryOf(AudioType::bgm, name), fade.level());
    if (id == noSound) return;
    // Both are set before startFade, which applies its volume to currentBgmId.
    currentBgm = name;
    currentBgmId = id;
    startFade(fade);
}

void AudioManager::stopBgm(float fadeTime, bool uncache) {
    // While a track is still loading there is no current id, so even a stop with a fade time goes
    // to endBgm, which cancels the load.
    if (fadeTime > 0 && currentBgmId != noSound) {
        // The fade begins at the level now heard: 0.5 seconds into a 2 second fade in to 1, it
        // falls from 0.25 and does not jump.
        startFade(
            {.kind = Fade::Kind::toStop, .from = bgmFade.level(), .duration = fadeTime, .uncache = uncache});
    } else {
        endBgm(uncache);
    }
}

void AudioManager::endBgm(bool uncache) {
    ++bgmRequest_;
    sounds_.stop(currentBgmId);
    // The name is still needed here to find the file, so it is cleared afterwards.
    if (uncache) uncacheBgm(currentBgm);
    currentBgm.clear();
    currentBgmId = noSound;
    holdBgmAt(bgmVolume);
}

void AudioManager::pauseBgm(float fadeTime, bool autoResume) {
    bgmAutoResume = autoResume;
    if (fadeTime > 0) {
        startFade({.kind = Fade::Kind::toPause, .from = bgmFade.level(), .duration = fadeTime});
    } else {
        sounds_.pause(currentBgmId);
    }
}

void AudioManager::resumeBgm(float fadeTime, bool force) {
    bgmAutoResume = bgmAutoResume || force;
    if (!bgmAutoResume) return;
    // The fade comes before the resume, so that the music returns at the fade's first level. It
    // also replaces a fade towards a pause that is still running.
    startFade({.kind = Fade::Kind::afterResume, .to = bgmVolume, .duration = fadeTime});
    sounds_.resume(currentBgmId);
}

void AudioManager::startFade(const Fade& fade) {
    bgmFade = fade;
    sounds_.setVolume(currentBgmId, bgmFade.level());
    if (fade.duration > 0) {
        engine::scheduler().schedule(fadeTimer, lifetime_.guard([this](float dt) { advanceFade(dt); }));
    } else {
        engine::scheduler().unschedule(fadeTimer);
    }
}

void AudioManager::advanceFade(float dt) {
    bgmFade.elapsed += dt;
    // The step that reaches the duration finishes the fade: with 1 second and steps of 0.4, the
    // third does. Each ending goes through holdBgmAt, whose zero duration removes the timer.
    if (bgmFade.elapsed < bgmFade.duration) {
        sounds_.setVolume(currentBgmId, bgmFade.level());
    } else if (bgmFade.kind == Fade::Kind::toStop) {
        endBgm(bgmFade.uncache);
    } else if (bgmFade.kind == Fade::Kind::toPause) {
        sounds_.pause(currentBgmId);
        // `resumeAll` sets no volume, and must not bring the music back unheard.
        holdBgmAt(bgmVolume);
    } else {
        holdBgmAt(bgmFade.to);
    }
}

void AudioManager::updateBgm(float /*dt*/) {
    const SmartAudioInfo entry = entryOf(AudioType::bgm, currentBgm);
    if (entry.loopCount == 0 || sounds_.state(currentBgmId) != SoundState::playing) return;
    const auto loop = LoopSegment{entry.loopStart, entry.loopEnd}.within(sounds_.duration(currentBgmId));
    if (sounds_.position(currentBgmId) >= loop.end) bgmSeekToLoopStart(currentBgmId, loop.start);
}

// Effects

SoundId AudioManager::playSfx(const std::string& name, int channel, float /*level*/) {
    const std::string file = getFile(AudioType::sfx, name);
    if (!audioEnabled || !sfxEnabled || file.empty()) return noSound;
    // The former effect falls silent when the new one is requested, not when it has loaded.
    if (sfxChannels.contains(channel)) sounds_.stop(sfxChannels.at(channel).id);
    sounds_.preload(file, lifetime_.guard([this, name, file, channel](bool succeeded) {
        // The switches are read again because effects carry no request number and may have been
        // switched off during the load.
        if (succeeded && audioEnabled && sfxEnabled) playSfxPreloadCallback(name, file, channel);
    }));
    return noSound;
}

void AudioManager::playSfxPreloadCallback(const std::string& name, const std::string& file, int channel) {
    const SoundId id = start(file, entryOf(AudioType::sfx, name), sfxVolume);
    // Outside the range, 0 to 7 by default, the effect plays but is not remembered, so only its
    // own id or stopAll can stop it.
    if (id == noSound || !isChannel(channel)) return;
    // Another effect may have taken the channel while this one was loading.
    sounds_.stop(sfxChannels[channel].id);
    sfxChannels[channel] = {name, id};
}

void AudioManager::stopSfx(SoundId id) {
    if (id != noSound) {
        sounds_.stop(id);
        return;
    }
    for (const auto& [number, channel] : sfxChannels) sounds_.stop(channel.id);
}

}  // namespace tessaroune
