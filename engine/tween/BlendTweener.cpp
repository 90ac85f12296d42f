/*
 * Adds only the difference from its previous update, which leaves other changes to the property in
 * place.
 */
#include "engine/tween/BlendTweener.h"

namespace engine {

BlendTweener::BlendTweener(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 by,
                           float seconds)
    : get_(std::move(get)), set_(std::move(set)), by_(by) {
    duration = seconds > 0.0f ? seconds : 0.0f;
}

void BlendTweener::ApplyAt(float loopTime, int loopIndex) {
    const Vector3 offset =
        by_ * (Progress(loopTime, loopIndex) + static_cast<float>(IncrementFor(loopIndex)));
    // For a component of 10, going from progress 0.25 to 0.5 adds 5 - 2.5 = 2.5.
    set_(get_() + (offset - applied_));
    applied_ = offset;
}

}  // namespace engine
