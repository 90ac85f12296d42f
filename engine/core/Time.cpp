/*
 * Keeps frame time in one shared state that Advance moves forward and the getters read, so frame
 * values hold still until the next Advance or Reset. Realtime is separate: it asks the clock at
 * each call. Totals are summed as double and narrowed to float only on return.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

struct TimeState {
    float delta = 0, unscaledDelta = 0;
    double time = 0, unscaledTime = 0;
    int frame = 0;
    std::function<double()> clock;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

TimeState& State() {
    static TimeState s;
    return s;
}

}  // namespace

float Time::deltaTime() {
    return State().delta;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDelta;
}
float Time::time() {
    return static_cast<float>(State().time);
}
double Time::timeAsDouble() {
    return State().time;
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return State().unscaledTime;
}
int Time::frameCount() {
    return State().frame;
}

double Time::realtimeSinceStartupAsDouble() {
    auto& s = State();
    if (s.clock) return s.clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

void Time::SetClock(std::function<double()> secondsSinceStart) {
    State().clock = std::move(secondsSinceStart);
}

void Time::Advance(float unscaledDt) {
    auto& s = State();
    // std::max returns its first argument when the comparison fails, so a negative or NaN duration
    // becomes 0; the frame still counts. With unscaledDt 0.02 and timeScale 0.5, time grows by
    // 0.01 and unscaledTime by 0.02.
    unscaledDt = std::max(0.0f, unscaledDt);
    s.unscaledDelta = unscaledDt;
    s.delta = unscaledDt * std::max(0.0f, timeScale);
    s.unscaledTime += unscaledDt;
    s.time += s.delta;
    ++s.frame;
}

void Time::Reset() {
    auto& s = State();
    s.delta = s.unscaledDelta = 0;
    s.time = s.unscaledTime = 0;
    s.frame = 0;
    s.clock = nullptr;
    s.start = std::chrono::steady_clock::now();
    timeScale = 1.0f;
}

}  // namespace engine
