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
  played.push_back(effect);
  Log::Info(std::string("Vibrator: ") + Vibrator::EffectName(effect));
}

void Vibrator::Vibrate(HapticEffect effect) { backend().Vibrate(effect); }

void Vibrator::SetBackend(std::shared_ptr<VibratorBackend> backend) { Current() = std::move(backend); }

VibratorBackend& Vibrator::backend() {
  auto& b = Current();
  if (!b) b = std::make_shared<LogVibratorBackend>();
  return *b;
}

const char* Vibrator::EffectName(HapticEffect effect) {
  switch (effect) {
    case HapticEffect::tick: return "tick";
    case HapticEffect::click: return "click";
    case HapticEffect::heavyClick: return "heavy click";
    case HapticEffect::doubleClick: return "double click";
  }
  return "?";
}

}  // namespace engine
