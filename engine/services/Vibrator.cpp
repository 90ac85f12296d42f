#include "engine/services/Vibrator.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::shared_ptr<VibratorBackend>& Current() {
    static std::shared_ptr<VibratorBackend> backend;
    return backend;
}
}  // namespace

void LogVibratorBackend::Vibrate(HapticEffect effect) {
    // One line says there is no device; a line per tick would drown the log.
    if (played.empty())
        Log::Info(std::string("Vibrator: no device, effects are recorded only (first: ") +
                  Vibrator::EffectName(effect) + ")");
    played.push_back(effect);
    // Bounded for long sessions; tests look at the recent effects only.
    if (played.size() > 4096) played.erase(played.begin(), played.begin() + 2048);
}

void Vibrator::Vibrate(HapticEffect effect) {
    backend().Vibrate(effect);
}

void Vibrator::SetBackend(std::shared_ptr<VibratorBackend> backend) {
    Current() = std::move(backend);
}

VibratorBackend& Vibrator::backend() {
    auto& b = Current();
    if (!b) b = std::make_shared<LogVibratorBackend>();
    return *b;
}

const char* Vibrator::EffectName(HapticEffect effect) {
    switch (effect) {
        case HapticEffect::tick:
            return "tick";
        case HapticEffect::click:
            return "click";
        case HapticEffect::heavyClick:
            return "heavy click";
        case HapticEffect::doubleClick:
            return "double click";
    }
    return "?";
}

}  // namespace engine
