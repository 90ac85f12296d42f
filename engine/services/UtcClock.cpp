/*
 * Reads the time from a replaceable function and uses the system clock while none is set.
 */
#include "engine/services/UtcClock.h"

namespace engine {

namespace {
// Built on first use, whatever the static initialisation order.
std::function<UtcClock::TimePoint()>& Override() {
    static std::function<UtcClock::TimePoint()> fn;
    return fn;
}
}  // namespace

UtcClock::TimePoint UtcClock::Now() {
    if (auto& fn = Override()) return fn();
    return std::chrono::system_clock::now();
}

void UtcClock::Set(std::function<TimePoint()> now) {
    Override() = std::move(now);
}

}  // namespace engine
