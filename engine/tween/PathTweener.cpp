/*
 * Moves a value along a spline that Startup builds and ApplyAt samples, so Startup has to come
 * first.
 */
#include "engine/tween/PathTweener.h"

#include "engine/tween/PropertyTweener.h"

namespace engine {

PathTweener::PathTweener(std::function<Vector3()> get, std::function<void(Vector3)> set,
                         std::vector<Vector3> waypoints, float seconds, int resolution)
    : get_(std::move(get)), set_(std::move(set)), waypoints_(std::move(waypoints)), resolution_(resolution) {
    duration = seconds > 0.0f ? seconds : 0.0f;
}

void PathTweener::Startup() {
    const Vector3 start = get_();
    std::vector<Vector3> pts;
    pts.reserve(waypoints_.size() + 1);
    pts.push_back(start);
    // Relative waypoints are each measured from the start value, not from the waypoint before.
    for (const Vector3& w : waypoints_) pts.push_back(relative ? start + w : w);
    path_.emplace(std::move(pts), resolution_);
}

void PathTweener::ApplyAt(float loopTime, int loopIndex) {
    const auto& pts = path_->points();
    // The increment shifts the whole path by its end-to-end distance: if that is 5 on x, an
    // increment of 2 adds 10.
    Vector3 v = path_->Evaluate(Progress(loopTime, loopIndex)) +
                (pts.back() - pts.front()) * static_cast<float>(IncrementFor(loopIndex));
    if (snapping) v = tweendetail::Snap(v);
    set_(v);
}

}  // namespace engine
