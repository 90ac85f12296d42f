#pragma once

#include <functional>

namespace engine {

// Frame time. Scene::Frame(dt) advances it; dt is the unscaled frame duration.
class Time {
public:
    static float deltaTime();  // scaled
    static float unscaledDeltaTime();
    static float time();  // scaled time since the first frame
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();

    // Negative values are treated as 0.
    static inline float timeScale = 1.0f;

    // Replaces the wall clock (seconds since start) for tests and headless runs;
    // nullptr restores the monotonic clock.
    static void SetClock(std::function<double()> secondsSinceStart);

    // Called by the scene at the start of every frame.
    static void Advance(float unscaledDt);
    static void Reset();
};

}  // namespace engine
