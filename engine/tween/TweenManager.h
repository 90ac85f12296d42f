#pragma once

#include <memory>

namespace engine {

class Tween;

// Owns the top-level tweens and steps them. Internal to the tween layer; game code
// goes through Tween and the handles.
class TweenManager {
public:
    static void Add(const std::shared_ptr<Tween>& tween);
    static void Step(float deltaTime, float unscaledDeltaTime);
    static int KillAll(const void* target, bool complete);
    static int CompleteAll(const void* target);
    static bool IsTweening(const void* target);
    static void KillAll();
    static int ActiveCount();

    static void EnsureHooked();
};

}  // namespace engine
