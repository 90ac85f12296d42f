#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;
class Transform;

enum class ShakeRandomness {
    full,      // each direction is picked anew within the randomness
    harmonic,  // directions swing back and forth, with gentler turns
};

// A running interpolation. Made only through the factories below, which return a handle;
// the tween system owns every tween and steps it once per frame (FramePhase::tweens).
// Tweens made on a Transform are linked to its object and die with it.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    // ---- generic properties ----
    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end,
                          float duration);
    static TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                          float duration);
    static TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                          float duration);
    static TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                          float duration);
    // The pointee (or whatever the getter/setter reach) must outlive the tween: link the tween
    // to the owning object with SetLink, or kill it when the owner goes.
    static TweenHandle To(float* value, float end, float duration);
    static TweenHandle To(Vector3* value, Vector3 end, float duration);
    // Only the alpha of the colour moves.
    static TweenHandle Fade(std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                            float duration);
    static TweenHandle Fade(Color* color, float endAlpha, float duration);

    // ---- transforms (target = the transform, linked to its object) ----
    static TweenHandle Move(Transform& t, Vector3 end, float duration);       // world position
    static TweenHandle MoveLocal(Transform& t, Vector3 end, float duration);  // local position
    static TweenHandle MoveLocalX(Transform& t, float end, float duration);
    static TweenHandle MoveLocalY(Transform& t, float end, float duration);
    static TweenHandle Scale(Transform& t, Vector3 end, float duration);  // local scale
    static TweenHandle Scale(Transform& t, float end, float duration);
    static TweenHandle Rotate(Transform& t, Vector3 endEuler, float duration);  // local euler angles
    // Arcs of `power` height on top of the straight move, `jumps` of them.
    static TweenHandle Jump(Transform& t, Vector3 end, float power, int jumps, float duration,
                            bool local = false);
    // Adds to the scale instead of setting it, so several such tweens (and other changes) sum.
    static TweenHandle BlendScaleBy(Transform& t, Vector3 by, float duration);
    // Through the waypoints (from the current position) along a Catmull-Rom spline at an even
    // speed; `resolution` samples per segment measure it.
    static TweenHandle Path(Transform& t, std::vector<Vector3> waypoints, float duration, int resolution = 10,
                            bool local = false);
    // Out to value + punch and back, swinging `vibrato` times a second; elasticity 0…1 is how
    // far each swing goes past the start. Ends exactly where it started.
    static TweenHandle PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    static TweenHandle PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    // Random offsets up to `strength` per axis, `vibrato` a second, each direction turning
    // 180° ± `randomness` degrees from the last; ends where it started. Local position.
    static TweenHandle ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                                     ShakeRandomness mode = ShakeRandomness::full);
    // Uniform strength on x and y (2D).
    static TweenHandle ShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                                     ShakeRandomness mode = ShakeRandomness::full);
    static TweenHandle ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true,
                                     ShakeRandomness mode = ShakeRandomness::full);

    // ---- the same shapes on any Vector3 property ----
    static TweenHandle Jump(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                            float power, int jumps, float duration);
    static TweenHandle BlendBy(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 by,
                               float duration);
    static TweenHandle Path(std::function<Vector3()> get, std::function<void(Vector3)> set,
                            std::vector<Vector3> waypoints, float duration, int resolution = 10);
    static TweenHandle Punch(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch,
                             float duration, int vibrato = 10, float elasticity = 1.0f);
    static TweenHandle Shake(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration,
                             Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                             bool snapping = false, bool fadeOut = true,
                             ShakeRandomness mode = ShakeRandomness::full);

    // ---- timing ----
    static SequenceHandle Sequence();
    // Calls fn after `delay` seconds (an empty tween with an OnComplete).
    static TweenHandle DelayedCall(float delay, std::function<void()> fn);

    // ---- control ----
    // Every top-level tween whose target or linked object is `target`. Returns how many.
    static int KillAll(const void* target, bool complete = false);
    static int CompleteAll(const void* target);
    static bool IsTweening(const void* target);
    // Everything, without callbacks (tests, shutdown).
    static void KillAll();
    static int ActiveCount();
    // One frame of every tween; the Scene hook calls this. Tests may call it directly.
    static void Step(float deltaTime, float unscaledDeltaTime);
    // Registers the frame hook with the current scene if it is not there yet.
    static void EnsureHooked();

    // ---- settings (through the handle) ----
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::restart;
    Ease ease = Ease::outQuad;
    float easeOvershoot = Easing::nanValue();
    float easePeriod = 0.0f;
    std::function<float(float)> easeCurve;
    bool unscaledTime = false;
    float timeScale = 1.0f;
    bool autoKill = true;
    bool relative = false;
    bool snapping = false;
    const void* target = nullptr;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    bool isActive() const { return !killed_; }
    bool isPlaying() const { return !killed_ && playing_ && !complete_; }
    bool isComplete() const { return complete_; }
    bool isNested() const { return nested_; }
    bool hasStarted() const { return started_; }
    float elapsed() const { return position_; }
    int completedLoops() const { return completedLoops_; }
    // The linked object while it lives, else nullptr.
    GameObject* link() const;
    // Whole length: loops × duration; infinite for endless loops.
    float FullDuration() const;
    int EffectiveLoops() const;

    void SetLink(GameObject* object);
    void SetDelay(float seconds);
    void Kill(bool complete = false);
    void Complete();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }

protected:
    Tween() = default;

    // Called once, when the tween first starts: capture start values here.
    virtual void Startup() {}
    // Show the state at `loopTime` seconds into loop `loopIndex`.
    virtual void ApplyAt(float loopTime, int loopIndex) = 0;
    // Between loops (after loop `loopIndex - 1` ended).
    virtual void BeginLoop(int loopIndex) {}
    // Killed with its parent sequence, or with its linked object.
    virtual void OnKilledQuietly() {}

    // Eased progress 0…1 for a moment of a loop (yoyo runs odd loops backwards).
    float Progress(float loopTime, int loopIndex) const;
    // How many whole changes an incremental loop has stacked up.
    int IncrementFor(int loopIndex) const { return loopType == LoopType::incremental ? loopIndex : 0; }
    // False once the linked object is gone; then nothing may be touched.
    bool LinkAlive() const;

    // Moves to `position` seconds (without delay), applying and firing callbacks on the way.
    // Backward moves (inside yoyo sequences) apply without callbacks.
    void Goto(float position, bool fireCallbacks);
    // Marks this (and nested tweens) dead without any callback.
    void KillQuietly();

private:
    friend class Sequence;
    friend class TweenManager;
    template <class Self>
    friend class BasicTweenHandle;

    void Advance(float dt);
    // Goto once the link is known to be alive.
    void GotoLive(float position, bool fireCallbacks);
    // GotoLive's whole way: starting, loops, ends and moving backwards.
    [[gnu::noinline]] void GotoAnyway(float position, bool fireCallbacks);

    GameObject* link_ = nullptr;  // identity only; liveness through the weak reference
    std::weak_ptr<GameObject> linkRef_;
    bool killed_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool playing_ = true;
    bool nested_ = false;
    float delayLeft_ = 0.0f;
    float position_ = 0.0f;
    int completedLoops_ = 0;
};

}  // namespace engine
