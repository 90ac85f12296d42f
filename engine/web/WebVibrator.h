#pragma once
// Haptics through the browser's vibration call, where the browser has one (most phones);
// elsewhere the effects go to the log, as on a desktop without a rumble device.
#include <memory>

#include "engine/services/Vibrator.h"

namespace engine {

class WebVibrator : public VibratorBackend {
public:
    // The log backend when the browser cannot vibrate.
    static std::shared_ptr<VibratorBackend> Open();
    void Vibrate(HapticEffect effect) override;
};

}  // namespace engine
