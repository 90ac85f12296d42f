#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"

namespace engine {

// Along a Catmull-Rom spline from the value at start through the waypoints.
class PathTweener : public Tween {
public:
    PathTweener(std::function<Vector3()> get, std::function<void(Vector3)> set,
                std::vector<Vector3> waypoints, float seconds, int resolution);

protected:
    void Startup() override;
    void ApplyAt(float loopTime, int loopIndex) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::vector<Vector3> waypoints_;
    int resolution_;
    std::optional<CatmullRomPath> path_;
};

}  // namespace engine
