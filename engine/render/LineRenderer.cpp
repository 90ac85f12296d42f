/*
 * Stores a line's points and derives from them the world positions and the length fractions that
 * width and colour are looked up by.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index < 0) return;
    if (index >= positionCount()) positions_.resize(static_cast<std::size_t>(index) + 1);
    positions_[index] = point;
}

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[index] : Vector3{};
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_) out.push_back(transform().TransformPoint(p));
    return out;
}

// Distances are summed over the points as stored, then divided by the total: gaps of 3 and 1 give
// 0, 0.75, 1.
std::vector<float> LineRenderer::Fractions() const {
    std::vector<float> out(positions_.size(), 0.0f);
    float total = 0;
    for (std::size_t i = 1; i < positions_.size(); ++i) {
        total += Vector3::Distance(positions_[i - 1], positions_[i]);
        out[i] = total;
    }
    // With no length at all the fractions go by index, so three coincident points give 0, 0.5, 1.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] =
            total > 0 ? out[i] / total : (out.size() > 1 ? static_cast<float>(i) / (out.size() - 1) : 0.0f);
    return out;
}

}  // namespace engine
