/*
 * Turns time played into a position in the clip, which is held by address and must outlive the
 * entry.
 */
#include "engine/render/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

TrackEntry::TrackEntry(int trackIndex, const SkeletonClip& animation, bool loop_)
    : loop(loop_), trackIndex_(trackIndex), animation_(&animation) {}

// Five seconds into a two-second clip gives 1 when looping, 2 otherwise.
float TrackEntry::AnimationTime() const {
    const float d = animation_->duration();
    if (d <= 0.0f) return 0.0f;
    if (loop) return std::fmod(std::max(0.0f, trackTime), d);
    return std::clamp(trackTime, 0.0f, d);
}

}  // namespace engine
