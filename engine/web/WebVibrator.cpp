/*
 * Plays haptic effects as timed pulses through the browser's vibration call. Open tests for that
 * call and hands out the log backend without it, so Vibrate does not test again.
 */
#include "engine/web/WebVibrator.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, bc_can_vibrate, (), {
    return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0;
});
EM_JS(void, bc_vibrate, (int first, int pause, int second), {
    try {
        // An array alternates pulse and pause, while a plain number is a single pulse, so the
        // pause counts only with a second pulse.
        navigator.vibrate(second > 0 ? [first, pause, second] : first);
    } catch (e) {
    }
});
// clang-format on

namespace engine {

std::shared_ptr<VibratorBackend> WebVibrator::Open() {
    if (bc_can_vibrate()) return std::make_shared<WebVibrator>();
    return std::make_shared<LogVibratorBackend>();
}

void WebVibrator::Vibrate(HapticEffect effect) {
    // Milliseconds on, the pause, and a second pulse for the double click.
    switch (effect) {
        case HapticEffect::tick:
            bc_vibrate(10, 0, 0);
            break;
        case HapticEffect::click:
            bc_vibrate(20, 0, 0);
            break;
        case HapticEffect::heavyClick:
            bc_vibrate(45, 0, 0);
            break;
        case HapticEffect::doubleClick:
            // 20 ms on, 110 ms still and 20 ms on, 150 ms in all.
            bc_vibrate(20, 110, 20);
            break;
    }
}

}  // namespace engine
