/*
 * Builds a smooth curve through the given points and reads it by distance, so equal steps of t
 * cover roughly equal lengths. The constructor stores cubic coefficients per segment and a running
 * table of chord lengths; Evaluate turns t into a distance, finds its place in the table and
 * evaluates the matching cubic. hint_ carries the last table position between calls, so Evaluate
 * changes the object although it is const.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution)
    : points_(std::move(points)), resolution_(resolution < 1 ? 1 : resolution) {
    // The tables stay empty here; Evaluate returns before reading them when there are fewer than
    // two points.
    if (points_.size() < 2) return;
    const int segments = static_cast<int>(points_.size()) - 1;
    segments_.reserve(static_cast<std::size_t>(segments));
    for (int s = 0; s < segments; ++s) {
        const Vector3& p1 = points_[s];
        const Vector3& p2 = points_[s + 1];
        // The ends are mirrored so the curve leaves the first point and reaches the last one
        // heading straight for its neighbour.
        const Vector3 p0 = s > 0 ? points_[s - 1] : p1 * 2.0f - p2;
        const Vector3 p3 = s + 2 <= segments ? points_[s + 2] : p2 * 2.0f - p1;
        // These are twice the Catmull-Rom coefficients; SegmentPoint halves the result. At u = 0
        // that leaves p1, and at u = 1 the four terms sum to 2 * p2, which gives p2.
        segments_.push_back(
            {p1 * 2.0f, p2 - p0, p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3, p1 * 3.0f - p0 - p2 * 3.0f + p3});
    }
    cumulative_.reserve(static_cast<std::size_t>(segments) * static_cast<std::size_t>(resolution_) + 1);
    // Entry 0 is the start, so 3 points at resolution 10 give 21 entries.
    cumulative_.push_back(0.0f);
    Vector3 prev = points_.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= resolution_; ++k) {
            const Vector3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(resolution_));
            cumulative_.push_back(cumulative_.back() + Vector3::Distance(prev, p));
            prev = p;
        }
    }
}

Vector3 CatmullRomPath::SegmentPoint(int segment, float u) const {
    const Segment& s = segments_[static_cast<std::size_t>(segment)];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (s.constant + s.linear * u + s.square * u2 + s.cube * u3) * 0.5f;
}

Vector3 CatmullRomPath::Evaluate(float t) const {
    if (points_.empty()) return Vector3::zero();
    if (points_.size() == 1 || t <= 0.0f) return points_.front();
    if (t >= 1.0f) return points_.back();
    const float total = length();
    const int samples = static_cast<int>(cumulative_.size()) - 1;
    float sample;
    if (total <= 0.0f) {
        // With no length to measure by, t is spread evenly over the samples.
        sample = t * static_cast<float>(samples);
    } else {
        const float want = t * total;
        // The first sample past `want`, as upper_bound finds it: from the last answer when the
        // reading moved forward (everything before it is still not past), else by halving.
        const float* c = cumulative_.data();
        const std::size_t n = cumulative_.size();
        std::size_t at = std::min(hint_, n);
        if (at > 0 && want < c[at - 1]) {
            at = static_cast<std::size_t>(std::upper_bound(c, c + n, want) - c);
        } else {
            while (at < n && !(want < c[at])) ++at;
        }
        hint_ = at;
        // Rounding can bring want up to the full length, leaving at one past the table; the clamp
        // keeps both hi - 1 and hi valid.
        const int hi = std::clamp(static_cast<int>(at), 1, samples);
        const float a = cumulative_[hi - 1];
        const float b = cumulative_[hi];
        // With lengths 0, 2, 6 and want 3, hi is 2 and sample is 1 + (3 - 2) / (6 - 2) = 1.25.
        sample = static_cast<float>(hi - 1) + (b > a ? (want - a) / (b - a) : 0.0f);
    }
    const float g = sample / static_cast<float>(resolution_);
    const int segments = static_cast<int>(points_.size()) - 1;
    int seg = static_cast<int>(g);
    // A sample at the very end gives g equal to segments; it is read as u = 1 on the last segment.
    if (seg >= segments) seg = segments - 1;
    return SegmentPoint(seg, g - static_cast<float>(seg));
}

}  // namespace engine
