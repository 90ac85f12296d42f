#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Adds its change to whatever the property holds, so it sums with other changes made to
// the same property meanwhile.
class BlendTweener : public Tween {
public:
    BlendTweener(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 by, float seconds);

protected:
    void ApplyAt(float loopTime, int loopIndex) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 by_;
    Vector3 applied_;
};

}  // namespace engine
