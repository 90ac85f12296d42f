#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Easing.h"

namespace engine {

class GameObject;
class Tween;

enum class LoopType { restart, yoyo, incremental };

// A weak reference to a tween or sequence. Safe to keep after the tween has ended: it then
// reports IsActive() false and every call does nothing. Setters chain (they return the handle).
template <class Self>
class BasicTweenHandle {
public:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // Alive and not killed (a completed tween with auto-kill off is still active).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, without the delay and across loops.
    float Elapsed() const;
    int CompletedLoops() const;
    // Duration of one loop.
    float Duration() const;

    // Stops at once. With complete = true it first jumps to the end (Complete()).
    void Kill(bool complete = false);
    // Jumps to the end value, fires OnComplete, then dies unless auto-kill is off. An endless
    // loop completes the loop it is in.
    void Complete();
    void Pause();
    void Play();

    // Tweens start with Ease::outQuad; punches and shakes with Ease::linear.
    Self& SetEase(Ease ease);
    // Back overshoot, or elastic amplitude and period.
    Self& SetEase(Ease ease, float overshoot, float period = 0.0f);
    Self& SetEase(std::function<float(float)> curve);
    // Only before the tween has started.
    Self& SetDelay(float seconds);
    // -1 loops forever; 0 counts as 1. Inside a sequence a tween plays its loops once through.
    // Incremental loops stack a single tween's change; a sequence given them restarts instead.
    Self& SetLoops(int loops, LoopType type = LoopType::restart);
    // The end value becomes an offset from the value found when the tween starts.
    Self& SetRelative(bool relative = true);
    // Values are rounded to whole units when applied.
    Self& SetSnapping(bool snapping = true);
    // Play on real frame time, ignoring Time::timeScale.
    Self& SetUnscaledTime(bool unscaled = true);
    Self& SetTimeScale(float scale);
    Self& SetAutoKill(bool autoKill);
    // Key for Tween::KillAll / Tween::IsTweening.
    Self& SetTarget(const void* target);
    // The tween dies, untouched, when the object is destroyed.
    Self& SetLink(GameObject* object);

    Self& OnStart(std::function<void()> fn);
    Self& OnUpdate(std::function<void()> fn);
    Self& OnStepComplete(std::function<void()> fn);
    Self& OnComplete(std::function<void()> fn);
    Self& OnKill(std::function<void()> fn);

    std::shared_ptr<Tween> lock() const { return tween_.lock(); }
    bool operator==(const BasicTweenHandle& o) const { return lock() == o.lock(); }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    std::weak_ptr<Tween> tween_;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;
};

extern template class BasicTweenHandle<TweenHandle>;

}  // namespace engine
