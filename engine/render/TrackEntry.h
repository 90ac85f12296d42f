#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/render/SkeletonClip.h"

namespace engine {

// One animation playing (or queued) on a track of an AnimationState. Handed out as a
// shared pointer, so it stays readable after it has ended.
class TrackEntry {
public:
    TrackEntry(int trackIndex, const SkeletonClip& animation, bool loop);
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    int trackIndex() const { return trackIndex_; }
    const SkeletonClip& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name(); }
    float animationDuration() const { return animation_->duration(); }

    bool loop;
    float timeScale = 1.0f;
    // Seconds still to wait. For an entry queued behind another: the wait after that one has
    // played its animation's duration (negative cuts it short).
    float delay = 0.0f;
    // Seconds played since it started, growing past the duration (loops included).
    float trackTime = 0.0f;

    // Where in the animation it is: wraps when looping, holds the end otherwise.
    float AnimationTime() const;
    // Played its duration at least once.
    bool IsComplete() const { return trackTime >= animation_->duration(); }
    bool hasStarted() const { return started_; }
    bool hasEnded() const { return ended_; }

    // Raised from AnimationState::Update, in the order things happened.
    engine::Event<TrackEntry&> onStart;
    engine::Event<TrackEntry&> onEnd;       // replaced, cleared, or followed by a queued entry
    engine::Event<TrackEntry&> onComplete;  // each time its duration is played through
    engine::Event<TrackEntry&, const SkeletonClip::EventKey&> onEvent;

private:
    friend class AnimationState;
    int trackIndex_;
    const SkeletonClip* animation_;
    bool started_ = false;
    bool ended_ = false;
    bool advanced_ = false;  // has moved at least once: events at time 0 are behind it
    int completions_ = 0;
    SkeletonClip::BoneLookup bones_;
};

}  // namespace engine
