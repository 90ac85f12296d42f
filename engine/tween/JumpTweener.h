#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// A straight move with `jumps` arcs of height `power` added on y.
class JumpTweener : public Tween {
public:
    JumpTweener(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float power,
                int jumps, float seconds);

protected:
    void Startup() override;
    void ApplyAt(float loopTime, int loopIndex) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 endInput_, start_, end_;
    float power_;
    int jumps_;
};

}  // namespace engine
