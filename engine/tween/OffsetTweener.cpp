/*
 * Adds an offset track, sampled by Progress, to a starting value; Startup must run first, since it
 * stores both the value and the track.
 */
#include "engine/tween/OffsetTweener.h"

#include "engine/tween/PropertyTweener.h"

namespace engine {

OffsetTweener::OffsetTweener(std::function<Vector3()> get, std::function<void(Vector3)> set,
                             std::function<OffsetTrack()> make, float seconds)
    : get_(std::move(get)), set_(std::move(set)), make_(std::move(make)) {
    duration = seconds > 0.0f ? seconds : 0.0f;
    // The track carries its own fade and turns, so another ease would bunch its swings.
    ease = Ease::linear;
}

void OffsetTweener::Startup() {
    start_ = get_();
    track_ = make_();
}

void OffsetTweener::ApplyAt(float loopTime, int loopIndex) {
    Vector3 v = start_ + track_.Evaluate(Progress(loopTime, loopIndex));
    if (snapping) v = tweendetail::Snap(v);
    set_(v);
}

}  // namespace engine
