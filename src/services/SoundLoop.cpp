#include "services/SoundLoop.h"

#include <cmath>
#include <functional>

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace tessaroune {
namespace {

using engine::AudioEngine;
using engine::SoundId;
using engine::SoundState;

/// Calls `tick` in every frame in which the sound plays, for as long as it answers true.
void whilePlaying(const char* timer, SoundId id, std::function<bool(float dt)> tick) {
    const std::string key = engine::format("audio_%s_bgm_%d", timer, id);
    engine::scheduler().schedule(key, [key, id, tick = std::move(tick)](float dt) {
        const SoundState state = AudioEngine::getInstance().state(id);
        if (state == SoundState::paused) return;
        if (state == SoundState::error || !tick(dt)) engine::scheduler().unschedule(key);
    });
}

void repeatSegment(SoundId id, LoopSegment segment, int count) {
    const double length = segment.end - segment.start;
    whilePlaying("update", id, [=, played = 0.0, left = count](float dt) mutable {
        played += dt;
        if (played < length) return true;
        played = std::fmod(played, length);
        seekToLoopStart(id, segment.start);
        return count < 1 || --left > 0;
    });
    if (count < 1) return;
    whilePlaying("stop", id, [id, left = length * (count + 1.0)](float dt) mutable {
        left -= dt;
        if (left <= 0) AudioEngine::getInstance().stop(id);
        return left > 0;
    });
}

}  // namespace

LoopSegment LoopSegment::within(float duration) const {
    const float from = start >= 0 && start < duration ? start : 0;
    return {from, end > from && end <= duration ? end : duration};
}

void seekToLoopStart(SoundId id, float time) {
    auto& sounds = AudioEngine::getInstance();
    sounds.pause(id);
    sounds.seek(id, time);
    sounds.resume(id);
}

void scheduleLoop(SoundId id, LoopSegment segment, int count) {
    whilePlaying("start", id, [=](float /*dt*/) {
        auto& sounds = AudioEngine::getInstance();
        const float duration = sounds.duration(id);
        const LoopSegment loop = segment.within(duration);
        if (loop.start > 0 || loop.end < duration) {
            // A segment that reaches the end of the file would else be over a moment before its timer.
            sounds.setLoops(id, true);
            seekToLoopStart(id, loop.start);
            repeatSegment(id, loop, count);
        }
        return false;
    });
}

}  // namespace tessaroune
