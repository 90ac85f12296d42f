/*
 * Lets callers steer a tween without owning it. Each call locks the weak reference first, and the
 * lock keeps the tween in memory until the call returns, even if a callback drops the other
 * references. Commands and setters go through Live and do nothing on a killed or freed tween,
 * while the plain readings still work on a killed one for as long as it is in memory.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {
// Null both for a freed tween and for a killed one, so callers need a single test.
std::shared_ptr<Tween> Live(const std::weak_ptr<Tween>& w) {
    auto t = w.lock();
    return t && t->isActive() ? t : nullptr;
}
}  // namespace

template <class Self>
bool BasicTweenHandle<Self>::IsActive() const {
    return Live(tween_) != nullptr;
}
template <class Self>
bool BasicTweenHandle<Self>::IsPlaying() const {
    auto t = Live(tween_);
    return t && t->isPlaying();
}
template <class Self>
bool BasicTweenHandle<Self>::IsComplete() const {
    // Not through Live: a tween that finished with autoKill on is already killed and would report
    // false. Once it is freed, the answer is false all the same.
    auto t = tween_.lock();
    return t && t->isComplete();
}
template <class Self>
float BasicTweenHandle<Self>::Elapsed() const {
    auto t = tween_.lock();
    // 0 can therefore mean not moved yet or already freed; IsActive tells the two apart.
    return t ? t->elapsed() : 0.0f;
}
template <class Self>
int BasicTweenHandle<Self>::CompletedLoops() const {
    auto t = tween_.lock();
    return t ? t->completedLoops() : 0;
}
template <class Self>
float BasicTweenHandle<Self>::Duration() const {
    auto t = tween_.lock();
    return t ? t->duration : 0.0f;
}

template <class Self>
void BasicTweenHandle<Self>::Kill(bool complete) {
    if (auto t = Live(tween_)) t->Kill(complete);
}
template <class Self>
void BasicTweenHandle<Self>::Complete() {
    if (auto t = Live(tween_)) t->Complete();
}
template <class Self>
void BasicTweenHandle<Self>::Pause() {
    if (auto t = Live(tween_)) t->Pause();
}
template <class Self>
void BasicTweenHandle<Self>::Play() {
    if (auto t = Live(tween_)) t->Play();
}

// A setter on a dead tween changes nothing but still returns the handle, so chains need no checks.
// A comma outside parentheses in `body` would split it into extra macro arguments.
#define TWEEN_SETTER(signature, body)         \
    template <class Self>                     \
    Self& BasicTweenHandle<Self>::signature { \
        if (auto t = Live(tween_)) {          \
            body;                             \
        }                                     \
        return self();                        \
    }

// The plain form resets overshoot and period so that values from an earlier SetEase do not carry
// over; the curve form leaves them. SetDelay and SetLink go through the tween's methods, which can
// ignore the change, while the others write the fields directly.
TWEEN_SETTER(SetEase(Ease e), t->ease = e; t->easeOvershoot = Easing::nanValue(); t->easePeriod = 0.0f)
TWEEN_SETTER(SetEase(Ease e, float overshoot, float period), t->ease = e; t->easeOvershoot = overshoot;
             t->easePeriod = period)
TWEEN_SETTER(SetEase(std::function<float(float)> curve), t->ease = Ease::custom;
             t->easeCurve = std::move(curve))
TWEEN_SETTER(SetDelay(float seconds), t->SetDelay(seconds))
TWEEN_SETTER(SetLoops(int loops, LoopType type), t->loops = loops; t->loopType = type)
TWEEN_SETTER(SetRelative(bool relative), t->relative = relative)
TWEEN_SETTER(SetSnapping(bool snapping), t->snapping = snapping)
TWEEN_SETTER(SetUnscaledTime(bool unscaled), t->unscaledTime = unscaled)
TWEEN_SETTER(SetTimeScale(float scale), t->timeScale = scale)
TWEEN_SETTER(SetAutoKill(bool autoKill), t->autoKill = autoKill)
TWEEN_SETTER(SetTarget(const void* target), t->target = target)
TWEEN_SETTER(SetLink(GameObject* object), t->SetLink(object))
TWEEN_SETTER(OnStart(std::function<void()> fn), t->onStart = std::move(fn))
TWEEN_SETTER(OnUpdate(std::function<void()> fn), t->onUpdate = std::move(fn))
TWEEN_SETTER(OnStepComplete(std::function<void()> fn), t->onStepComplete = std::move(fn))
TWEEN_SETTER(OnComplete(std::function<void()> fn), t->onComplete = std::move(fn))
TWEEN_SETTER(OnKill(std::function<void()> fn), t->onKill = std::move(fn))

#undef TWEEN_SETTER

template class BasicTweenHandle<TweenHandle>;
// The method bodies are in this .cpp, so each handle type needs its own instantiation here;
// without it, calls from other sources would fail to link.
template class BasicTweenHandle<SequenceHandle>;

}  // namespace engine
