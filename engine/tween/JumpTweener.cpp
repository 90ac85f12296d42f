/*
 * Moves a value in a straight line while adding hops on y; ApplyAt works from the start and end
 * that Startup resolves.
 */
#include "engine/tween/JumpTweener.h"

#include <cmath>

#include "engine/tween/PropertyTweener.h"

namespace engine {

JumpTweener::JumpTweener(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                         float power, int jumps, float seconds)
    : get_(std::move(get)),
      set_(std::move(set)),
      endInput_(end),
      power_(power),
      jumps_(jumps < 1 ? 1 : jumps) {
    duration = seconds > 0.0f ? seconds : 0.0f;
}

void JumpTweener::Startup() {
    start_ = get_();
    end_ = relative ? start_ + endInput_ : endInput_;
}

void JumpTweener::ApplyAt(float loopTime, int loopIndex) {
    const float p = Progress(loopTime, loopIndex);
    Vector3 v = start_ + (end_ - start_) * (p + static_cast<float>(IncrementFor(loopIndex)));
    // All hops share one run of p: with 2 jumps and power 3, p = 0.25 lifts y by 3 and p = 0.5 is
    // back on the line.
    v.y += power_ * std::fabs(std::sin(Mathf::PI * static_cast<float>(jumps_) * p));
    if (snapping) v = tweendetail::Snap(v);
    set_(v);
}

}  // namespace engine
