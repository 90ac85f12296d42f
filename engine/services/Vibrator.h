#pragma once
#include <memory>
#include <vector>

namespace engine {

// The device's predefined haptic effects.
enum class HapticEffect { tick, click, heavyClick, doubleClick };

class VibratorBackend {
public:
    virtual ~VibratorBackend() = default;
    virtual void Vibrate(HapticEffect effect) = 0;
};

// Writes each effect to the engine log and keeps it; the default where there is no device.
class LogVibratorBackend : public VibratorBackend {
public:
    void Vibrate(HapticEffect effect) override;
    std::vector<HapticEffect> played;
};

class Vibrator {
public:
    static void Vibrate(HapticEffect effect);
    // Null restores a log backend.
    static void SetBackend(std::shared_ptr<VibratorBackend> backend);
    static VibratorBackend& backend();
    static const char* EffectName(HapticEffect effect);
};

}  // namespace engine
