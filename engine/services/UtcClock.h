#pragma once
#include <chrono>
#include <functional>

namespace engine {

// The device's wall clock in UTC. Replaceable so tests and headless runs can fix the date.
class UtcClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // nullptr restores the system clock.
    static void Set(std::function<TimePoint()> now);
};

}  // namespace engine
