#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/OffsetTrack.h"
#include "engine/tween/Tween.h"

namespace engine {

// Plays an offset track (punch, shake) on top of the value found at start.
class OffsetTweener : public Tween {
public:
    // The track is made when the tween starts, so a shake draws its randomness then.
    OffsetTweener(std::function<Vector3()> get, std::function<void(Vector3)> set,
                  std::function<OffsetTrack()> make, float seconds);

protected:
    void Startup() override;
    void ApplyAt(float loopTime, int loopIndex) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::function<OffsetTrack()> make_;
    OffsetTrack track_;
    Vector3 start_;
};

}  // namespace engine
