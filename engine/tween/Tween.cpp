/*
 * Moves a tween along its own clock and builds the concrete tweens. Advance takes a frame's dt,
 * uses up the delay, then GotoLive moves position_ on and has the derived class show the result
 * through ApplyAt; GotoAnyway handles the first start, loop ends and backward moves. killed_ is
 * tested again after applying or firing where more work follows, since a setter or callback may
 * kill the tween. The factories in the lower half wrap property access in tweeners, or make a
 * sequence, and register the result with TweenManager.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/BlendTweener.h"
#include "engine/tween/JumpTweener.h"
#include "engine/tween/OffsetTrack.h"
#include "engine/tween/OffsetTweener.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/PropertyTweener.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween::~Tween() = default;

// Turns the loops setting into a usable count: 0 counts as one loop, and a negative value gives -1
// (endless) as long as a loop has a length. Code that multiplies by the result must test for below
// zero first.
int Tween::EffectiveLoops() const {
    if (loops == 0) return 1;
    if (loops < 0) return duration > 0.0f ? -1 : 1;  // an endless empty tween would never yield
    return loops;
}

// The delay is not part of the result: duration 2 with loops 3 gives 6, whatever the delay.
// Infinity for endless tweens lets callers clamp against it without a special case.
float Tween::FullDuration() const {
    const int n = EffectiveLoops();
    return n < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(n);
}

float Tween::Progress(float loopTime, int loopIndex) const {
    // An empty loop counts as done, so it shows its end at once instead of dividing by zero.
    float t = duration > 0.0f ? loopTime / duration : 1.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // Odd yoyo loops are mirrored before easing, so the way back retraces the same curve: with
    // duration 2, a loopTime of 0.5 in loop 1 gives 0.25, then 0.75.
    if (loopType == LoopType::yoyo && (loopIndex % 2) == 1) t = 1.0f - t;
    // Only a custom ease reads the curve; the others go straight to their formula.
    if (ease == Ease::custom) return Easing::Evaluate(ease, easeCurve, t, easeOvershoot, easePeriod);
    return Easing::Evaluate(ease, t, easeOvershoot, easePeriod);
}

bool Tween::LinkAlive() const {
    // The same answer as locking the reference, without touching its counts every step.
    return link_ == nullptr || (!linkRef_.expired() && !link_->isDestroyed());
}

GameObject* Tween::link() const {
    return linkRef_.expired() ? nullptr : link_;
}

// Both link fields change together, because LinkAlive takes a non-null link_ with an expired
// reference for a dead object. Passing null removes the link.
void Tween::SetLink(GameObject* object) {
    if (killed_) return;
    link_ = object;
    linkRef_ = object ? object->weak() : std::weak_ptr<GameObject>();
}

// A started tween ignores this. Negative values and NaN become 0, and a countdown already running
// starts over with the new value.
void Tween::SetDelay(float seconds) {
    if (started_) return;
    delay = seconds > 0.0f ? seconds : 0.0f;
    delayLeft_ = delay;
}

// The way in for callers that have not checked the link. With a dead link the tween ends without
// callbacks and without ApplyAt, whose getter and setter could reach into the freed object.
void Tween::Goto(float to, bool fire) {
    if (killed_) return;
    if (!LinkAlive()) {
        KillQuietly();
        return;
    }
    GotoLive(to, fire);
}

namespace {

// Callbacks run from a copy (one may replace or clear itself). Kept out of the stepping code:
// few tweens have them, and the copy would make every step pay for its room.
[[gnu::noinline]] void Fire(const std::function<void()>& callback) {
    auto fn = callback;
    fn();
}

// The whole loops in `to` seconds: `to` is never below zero here, so cutting the fraction off
// is rounding down.
int WholeLoops(float to, float duration) {
    // A zero duration gives 0 here; GotoAnyway completes such loops through its own test against
    // the full length.
    return duration > 0.0f ? static_cast<int>(to / duration) : 0;
}

}  // namespace

void Tween::GotoLive(float to, bool fire) {
    // Most steps move a started one-loop tween on inside its loop: the same as the whole way
    // below, without its bookkeeping.
    if (started_ && !complete_ && loops == 1 && completedLoops_ == 0 && to >= position_ && to < duration &&
        WholeLoops(to, duration) == 0) {
        position_ = to;
        ApplyAt(to - 0.0f * duration, 0);  // as below: an endless duration makes it NaN
        if (killed_) return;
        if (fire && onUpdate) Fire(onUpdate);
        return;
    }
    GotoAnyway(to, fire);
}

// Example with duration 2 and loops 3, moving from 0 to 5: reached is 2, so loop 0 is shown at its
// end, onStepComplete fires and loop 1 begins; loop 1 ends the same way; loop 2 is shown at 1
// second, and onUpdate fires once for the whole move.
void Tween::GotoAnyway(float to, bool fire) {
    if (!started_) {
        // Set before Startup and onStart run, so a move made from inside them cannot start the
        // tween a second time.
        started_ = true;
        Startup();
        if (fire && onStart) {
            Fire(onStart);
            if (killed_) return;
        }
    }
    const int n = EffectiveLoops();
    const float full = n < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(n);
    if (to < 0.0f) to = 0.0f;
    if (to > full) to = full;

    // Moving back recounts the completed loops instead of unwinding them one by one, without
    // callbacks or BeginLoop. Clearing complete_ lets a later forward move finish the tween again.
    if (to < position_) {
        position_ = to;
        complete_ = false;
        int loop = WholeLoops(to, duration);
        // Rounding in the division can give n for a time just below the full length, but the last
        // loop index is n - 1.
        if (n > 0 && loop > n - 1) loop = n - 1;
        completedLoops_ = loop;
        ApplyAt(to - static_cast<float>(loop) * duration, loop);
        return;
    }
    if (complete_) return;
    position_ = to;

    int reached;
    // The end is found by comparing times, not by dividing, because a quotient rounded to just
    // below n would leave the last loop open. This also finishes empty tweens: with duration 0,
    // full is 0 and all n loops complete in this one step.
    if (n > 0 && to >= full) {
        reached = n;
    } else {
        reached = WholeLoops(to, duration);
        if (n > 0 && reached > n) reached = n;
    }
    bool finished = false;
    while (completedLoops_ < reached) {
        // A passed loop is shown at its exact end even when one long step jumps over several, so
        // BeginLoop follows a finished state and not wherever the last frame happened to stop.
        ApplyAt(duration, completedLoops_);
        if (killed_) return;
        ++completedLoops_;
        // The last loop's onStepComplete waits until after onUpdate below, and no further loop
        // begins.
        if (n > 0 && completedLoops_ >= n) {
            finished = true;
            break;
        }
        if (fire && onStepComplete) {
            Fire(onStepComplete);
            if (killed_) return;
        }
        BeginLoop(completedLoops_);
    }
    if (!finished) {
        ApplyAt(to - static_cast<float>(completedLoops_) * duration, completedLoops_);
        if (killed_) return;
    }
    if (fire && onUpdate) {
        Fire(onUpdate);
        if (killed_) return;
    }
    if (finished) {
        // Set before the last callbacks, so they see isComplete() as true, while onUpdate above
        // still sees false.
        complete_ = true;
        if (fire && onStepComplete) {
            Fire(onStepComplete);
            if (killed_) return;
        }
        if (fire && onComplete) Fire(onComplete);
    }
}

// The frame step of a top-level tween; nested ones return at once. The link is checked before the
// paused and complete states, so a tween that is standing still also dies with its object. dt is
// used as given: timeScale and unscaledTime are not read here.
void Tween::Advance(float dt) {
    if (killed_ || nested_) return;
    if (!LinkAlive()) {
        KillQuietly();
        return;
    }
    if (!playing_ || complete_) return;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // The part of the frame left after the delay goes into the tween: with 0.25 to wait and a
        // dt of 0.75, delayLeft_ becomes -0.5 and the tween moves on by 0.5. If exactly 0 is left,
        // the tween still starts in this frame.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    GotoLive(position_ + dt, true);
    if (complete_ && autoKill) Kill();
}

// Jumps to the end and fires the callbacks on the way, even if the tween is paused or still
// waiting out its delay.
void Tween::Complete() {
    if (killed_ || nested_ || complete_) return;
    if (!LinkAlive()) {
        KillQuietly();
        return;
    }
    // An endless tween has no end to go to, so it is cut off at the end of its current loop: with
    // 3 loops completed, loops becomes 4. The setting keeps this value afterwards.
    if (EffectiveLoops() < 0) loops = completedLoops_ + 1;
    delayLeft_ = 0.0f;
    auto keep = shared_from_this();  // a callback may drop the last handle
    Goto(FullDuration(), true);
    if (!killed_ && complete_ && autoKill) Kill();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !nested_) {
        Complete();
        // With autoKill on, Complete has already killed the tween and run onKill; going on would
        // be a second kill.
        if (killed_) return;
    }
    // onKill may drop the last other reference, which would destroy the tween in the middle of
    // this method.
    auto keep = shared_from_this();
    KillQuietly();
    if (onKill) {
        // Moved out first, so it runs at most once and may replace or clear onKill itself. killed_
        // is already true here, so a Kill from inside the callback returns at once.
        auto fn = std::move(onKill);
        onKill = nullptr;
        fn();
    }
}

void Tween::KillQuietly() {
    if (killed_) return;
    // Set before the hook, so a kill that comes back here from OnKilledQuietly ends at the test
    // above.
    killed_ = true;
    OnKilledQuietly();
}

}  // namespace engine

// ---- factories ----

namespace engine {

namespace {

// Hands back the concrete type, so Sequence() can build its SequenceHandle from the registered
// pointer.
template <class T>
std::shared_ptr<T> Register(std::shared_ptr<T> t) {
    TweenManager::Add(t);
    return t;
}

// Target and link are in place before the tween is registered. The accessors of the Transform
// factories hold a bare pointer, and this link is what stops later steps from using it once the
// object is gone.
TweenHandle OnTransform(Transform& tr, std::shared_ptr<Tween> t) {
    t->target = &tr;
    t->SetLink(tr.gameObject());
    TweenManager::Add(t);
    return TweenHandle(t);
}

// Callers name T themselves, as it cannot be deduced from a lambda passed for a std::function.
template <class T>
TweenHandle Property(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return TweenHandle(
        Register(std::make_shared<PropertyTweener<T>>(std::move(get), std::move(set), end, duration)));
}

}  // namespace

TweenHandle Tween::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Property<float>(std::move(get), std::move(set), end, duration);
}
TweenHandle Tween::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                      float duration) {
    return Property<Vector2>(std::move(get), std::move(set), end, duration);
}
TweenHandle Tween::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                      float duration) {
    return Property<Vector3>(std::move(get), std::move(set), end, duration);
}
TweenHandle Tween::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Property<Color>(std::move(get), std::move(set), end, duration);
}

TweenHandle Tween::To(float* value, float end, float duration) {
    auto h = To([value] { return *value; }, [value](float v) { *value = v; }, end, duration);
    // The address doubles as the target, so KillAll(value) and IsTweening(value) can find the
    // tween.
    return h.SetTarget(value);
}

TweenHandle Tween::To(Vector3* value, Vector3 end, float duration) {
    auto h = To([value] { return *value; }, [value](Vector3 v) { *value = v; }, end, duration);
    return h.SetTarget(value);
}

TweenHandle Tween::Fade(std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                        float duration) {
    auto alpha = [get] { return get().a; };
    auto setAlpha = [get, set](float a) {
        // The colour is read again on each write, so changes made elsewhere to red, green or blue
        // during the fade are kept.
        Color c = get();
        c.a = a;
        set(c);
    };
    return Property<float>(alpha, setAlpha, endAlpha, duration);
}

TweenHandle Tween::Fade(Color* color, float endAlpha, float duration) {
    auto h = Fade([color] { return *color; }, [color](Color c) { *color = c; }, endAlpha, duration);
    return h.SetTarget(color);
}

TweenHandle Tween::Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return OnTransform(
        t, std::make_shared<PropertyTweener<Vector3>>([p] { return p->position(); },
                                                      [p](Vector3 v) { p->SetPosition(v); }, end, duration));
}

TweenHandle Tween::MoveLocal(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return OnTransform(
        t, std::make_shared<PropertyTweener<Vector3>>(
               [p] { return p->localPosition; }, [p](Vector3 v) { p->localPosition = v; }, end, duration));
}

// Reads and writes x alone, so a MoveLocalY on the same transform can run at the same time without
// either undoing the other.
TweenHandle Tween::MoveLocalX(Transform& t, float end, float duration) {
    Transform* p = &t;
    return OnTransform(
        t, std::make_shared<PropertyTweener<float>>([p] { return p->localPosition.x; },
                                                    [p](float v) { p->localPosition.x = v; }, end, duration));
}

TweenHandle Tween::MoveLocalY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return OnTransform(
        t, std::make_shared<PropertyTweener<float>>([p] { return p->localPosition.y; },
                                                    [p](float v) { p->localPosition.y = v; }, end, duration));
}

TweenHandle Tween::Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return OnTransform(
        t, std::make_shared<PropertyTweener<Vector3>>([p] { return p->localScale; },
                                                      [p](Vector3 v) { p->localScale = v; }, end, duration));
}

// All axes go to the same value, so proportions are lost: a scale of (1, 2, 1) taken to 3 ends as
// (3, 3, 3).
TweenHandle Tween::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector3(end, end, end), duration);
}

TweenHandle Tween::Rotate(Transform& t, Vector3 endEuler, float duration) {
    Transform* p = &t;
    return OnTransform(t, std::make_shared<PropertyTweener<Vector3>>(
                              [p] { return p->localEulerAngles; },
                              [p](Vector3 v) { p->localEulerAngles = v; }, endEuler, duration));
}

TweenHandle Tween::Jump(Transform& t, Vector3 end, float power, int jumps, float duration, bool local) {
    Transform* p = &t;
    // One flag picks both the getter and the setter, so reads and writes stay in the same space.
    // The explicit std::function is needed because two different lambdas have no common type for
    // the conditional operator.
    std::function<Vector3()> get = local ? std::function<Vector3()>([p] { return p->localPosition; })
                                         : std::function<Vector3()>([p] { return p->position(); });
    std::function<void(Vector3)> set =
        local ? std::function<void(Vector3)>([p](Vector3 v) { p->localPosition = v; })
              : std::function<void(Vector3)>([p](Vector3 v) { p->SetPosition(v); });
    return OnTransform(t, std::make_shared<JumpTweener>(get, set, end, power, jumps, duration));
}

TweenHandle Tween::BlendScaleBy(Transform& t, Vector3 by, float duration) {
    Transform* p = &t;
    return OnTransform(t,
                       std::make_shared<BlendTweener>([p] { return p->localScale; },
                                                      [p](Vector3 v) { p->localScale = v; }, by, duration));
}

// The waypoints are passed on unconverted, so they must be given in the space that `local`
// selects.
TweenHandle Tween::Path(Transform& t, std::vector<Vector3> waypoints, float duration, int resolution,
                        bool local) {
    Transform* p = &t;
    std::function<Vector3()> get = local ? std::function<Vector3()>([p] { return p->localPosition; })
                                         : std::function<Vector3()>([p] { return p->position(); });
    std::function<void(Vector3)> set =
        local ? std::function<void(Vector3)>([p](Vector3 v) { p->localPosition = v; })
              : std::function<void(Vector3)>([p](Vector3 v) { p->SetPosition(v); });
    return OnTransform(t,
                       std::make_shared<PathTweener>(get, set, std::move(waypoints), duration, resolution));
}

// The tweener gets a function that makes the track, not a finished track. It captures by value
// because it may be called after these parameters are gone. The other punches and the shakes are
// built the same way.
TweenHandle Tween::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return OnTransform(
        t, std::make_shared<OffsetTweener>(
               [p] { return p->localPosition; }, [p](Vector3 v) { p->localPosition = v; },
               [=] { return OffsetTrack::Punch(punch, duration, vibrato, elasticity); }, duration));
}

TweenHandle Tween::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return OnTransform(
        t, std::make_shared<OffsetTweener>(
               [p] { return p->localScale; }, [p](Vector3 v) { p->localScale = v; },
               [=] { return OffsetTrack::Punch(punch, duration, vibrato, elasticity); }, duration));
}

TweenHandle Tween::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return OnTransform(
        t, std::make_shared<OffsetTweener>(
               [p] { return p->localEulerAngles; }, [p](Vector3 v) { p->localEulerAngles = v; },
               [=] { return OffsetTrack::Punch(punch, duration, vibrato, elasticity); }, duration));
}

TweenHandle Tween::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato,
                                 float randomness, bool snapping, bool fadeOut, ShakeRandomness mode) {
    Transform* p = &t;
    auto h = OnTransform(t, std::make_shared<OffsetTweener>(
                                [p] { return p->localPosition; }, [p](Vector3 v) { p->localPosition = v; },
                                [=] {
                                    return OffsetTrack::ShakePosition(strength, duration, vibrato, randomness,
                                                                      fadeOut, mode);
                                },
                                duration));
    // Snapping is a setting of the tween, not of the track, so it is set through the handle once
    // the tween exists.
    return h.SetSnapping(snapping);
}

TweenHandle Tween::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                                 bool snapping, bool fadeOut, ShakeRandomness mode) {
    // A strength of 2 becomes (2, 2, 0), which gives z no strength.
    return ShakePosition(t, duration, Vector3(strength, strength, 0.0f), vibrato, randomness, snapping,
                         fadeOut, mode);
}

TweenHandle Tween::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato,
                                 float randomness, bool fadeOut, ShakeRandomness mode) {
    Transform* p = &t;
    return OnTransform(
        t, std::make_shared<OffsetTweener>(
               [p] { return p->localEulerAngles; }, [p](Vector3 v) { p->localEulerAngles = v; },
               [=] {
                   return OffsetTrack::ShakeRotation(strength, duration, vibrato, randomness, fadeOut, mode);
               },
               duration));
}

// Without a Transform there is neither a target nor a link, so KillAll(target) cannot find the
// tween and it does not end with its owner unless the caller sets them on the handle. The same
// holds for the getter and setter versions below.
TweenHandle Tween::Jump(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                        float power, int jumps, float duration) {
    return TweenHandle(
        Register(std::make_shared<JumpTweener>(std::move(get), std::move(set), end, power, jumps, duration)));
}

TweenHandle Tween::BlendBy(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 by,
                           float duration) {
    return TweenHandle(
        Register(std::make_shared<BlendTweener>(std::move(get), std::move(set), by, duration)));
}

TweenHandle Tween::Path(std::function<Vector3()> get, std::function<void(Vector3)> set,
                        std::vector<Vector3> waypoints, float duration, int resolution) {
    return TweenHandle(Register(std::make_shared<PathTweener>(std::move(get), std::move(set),
                                                              std::move(waypoints), duration, resolution)));
}

TweenHandle Tween::Punch(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch,
                         float duration, int vibrato, float elasticity) {
    return TweenHandle(Register(std::make_shared<OffsetTweener>(
        std::move(get), std::move(set),
        [=] { return OffsetTrack::Punch(punch, duration, vibrato, elasticity); }, duration)));
}

TweenHandle Tween::Shake(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration,
                         Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut,
                         ShakeRandomness mode) {
    auto h = TweenHandle(Register(std::make_shared<OffsetTweener>(
        std::move(get), std::move(set),
        [=] { return OffsetTrack::ShakePosition(strength, duration, vibrato, randomness, fadeOut, mode); },
        duration)));
    return h.SetSnapping(snapping);
}

SequenceHandle Tween::Sequence() {
    // The engine:: is needed because inside Tween the plain name Sequence means this function.
    return SequenceHandle(Register(std::make_shared<engine::Sequence>()));
}

// The wait is an interval inside the sequence, not its delay setting, and fn is its onComplete.
// Killing the handle early therefore drops fn, while Kill(true) calls it at once.
TweenHandle Tween::DelayedCall(float delay, std::function<void()> fn) {
    auto s = std::make_shared<engine::Sequence>();
    s->AppendInterval(delay);
    s->onComplete = std::move(fn);
    return TweenHandle(Register(s));
}

// From here on the calls only forward to TweenManager, where the factories above registered their
// tweens.
int Tween::KillAll(const void* target, bool complete) {
    return TweenManager::KillAll(target, complete);
}
int Tween::CompleteAll(const void* target) {
    return TweenManager::CompleteAll(target);
}
bool Tween::IsTweening(const void* target) {
    return TweenManager::IsTweening(target);
}
void Tween::KillAll() {
    TweenManager::KillAll();
}
int Tween::ActiveCount() {
    return TweenManager::ActiveCount();
}
void Tween::Step(float deltaTime, float unscaledDeltaTime) {
    TweenManager::Step(deltaTime, unscaledDeltaTime);
}
void Tween::EnsureHooked() {
    TweenManager::EnsureHooked();
}

}  // namespace engine
