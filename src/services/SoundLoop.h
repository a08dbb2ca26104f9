#pragma once

#include "engine/audio/AudioEngine.h"

namespace tessaroune {

/// The part of a sound that repeats, in seconds.
struct LoopSegment {
    float start = 0;
    float end = 0;

    double length() const { return end - start; }

    /// A start outside the sound becomes its start, and an end outside it, or not after the start, its end.
    LoopSegment within(float duration) const;
};

/// Takes a sound that is playing back to `time`.
void bgmSeekToLoopStart(engine::SoundId id, float time);

/// Once the sound plays, has `segment` heard `count` + 1 times and the sound stopped, or heard without end
/// for a count below 1. A segment that is the whole sound changes nothing. The timers stand still while the
/// sound is paused, and go when it has stopped.
void scheduleLoop(engine::SoundId id, LoopSegment segment, int count);

}  // namespace tessaroune
