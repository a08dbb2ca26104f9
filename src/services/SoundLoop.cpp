#include "services/SoundLoop.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Runtime.h"

namespace tessaroune {
namespace {

using engine::AudioEngine;
using engine::SoundId;
using engine::SoundState;

// Effects loop as music does, through the same steps and under the same keys.
constexpr const char* startTimer = "audio_start_bgm_";
constexpr const char* updateTimer = "audio_update_bgm_";
constexpr const char* stopTimer = "audio_stop_bgm_";

/// Calls `tick` in every frame in which the sound plays, for as long as it answers true.
void whilePlaying(const char* timer, SoundId id, std::function<bool(float dt)> tick) {
    const std::string key = timer + std::to_string(id);
    engine::scheduler().schedule(key, [key, id, tick = std::move(tick)](float dt) {
        const SoundState state = AudioEngine::getInstance().state(id);
        if (state == SoundState::paused) return;
        if (state == SoundState::error || !tick(dt)) engine::scheduler().unschedule(key);
    });
}

/// Goes back to the segment's start `count` times, or without end for a count below 1.
void repeatSegment(SoundId id, LoopSegment segment, int count) {
    whilePlaying(updateTimer, id, [=, played = 0.0, left = count](float dt) mutable {
        played += dt;
        if (played < segment.length()) return true;
        played = std::fmod(played, segment.length());
        bgmSeekToLoopStart(id, segment.start);
        return count < 1 || --left > 0;
    });
}

void bgmStopAfterLoops(SoundId id, LoopSegment segment, int count) {
    whilePlaying(stopTimer, id, [id, left = segment.length() * (count + 1.0)](float dt) mutable {
        left -= dt;
        if (left <= 0) AudioEngine::getInstance().stop(id);
        return left > 0;
    });
}

/// The first frame in which the sound plays, and its length is known.
void bgmStartTick(SoundId id, LoopSegment wanted, int count) {
    auto& sounds = AudioEngine::getInstance();
    const float duration = sounds.duration(id);
    const LoopSegment segment = wanted.within(duration);
    if (segment.start == 0 && segment.end == duration) return;

    // A segment that reaches the end of the file would else be over a moment before its timer.
    sounds.setLoops(id, true);
    bgmSeekToLoopStart(id, segment.start);
    repeatSegment(id, segment, count);
    if (count >= 1) bgmStopAfterLoops(id, segment, count);
}

}  // namespace

LoopSegment LoopSegment::within(float duration) const {
    const float from = start >= 0 && start < duration ? start : 0;
    return {from, end > from && end <= duration ? end : duration};
}

void bgmSeekToLoopStart(SoundId id, float time) {
    auto& sounds = AudioEngine::getInstance();
    sounds.pause(id);
    sounds.seek(id, time);
    sounds.resume(id);
}

void scheduleLoop(SoundId id, LoopSegment segment, int count) {
    whilePlaying(startTimer, id, [=](float /*dt*/) {
        bgmStartTick(id, segment, count);
        return false;
    });
}

}  // namespace tessaroune
