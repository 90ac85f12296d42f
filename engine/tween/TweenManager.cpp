/*
 * Keeps one process-wide list of top-level tweens and advances it from a frame hook that the first
 * Add installs. Tweens that are killed or nested in a sequence stay listed but are skipped, until
 * Compact erases them outside a step. The bulk calls pick tweens by target or linked object and
 * act on them through the tween itself.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {

struct State {
    std::vector<std::shared_ptr<Tween>> tweens;
    int stepping = 0;
    bool hooked = false;
};

// Never freed: tweens may be touched while statics are torn down.
State& S() {
    static State* s = new State;
    return *s;
}

// A null target matches nothing, so KillAll(nullptr, false) returns 0 and leaves tweens without a
// target running.
bool Matches(const Tween& t, const void* target) {
    return target != nullptr && (t.target == target || static_cast<const void*>(t.link()) == target);
}

// While stepping is above 0 nothing is erased, because Step holds a raw pointer and an index into
// the list.
void Compact(State& s) {
    if (s.stepping > 0) return;
    std::erase_if(s.tweens, [](const std::shared_ptr<Tween>& t) { return !t->isActive() || t->isNested(); });
}

}  // namespace

void TweenManager::Add(const std::shared_ptr<Tween>& tween) {
    EnsureHooked();
    S().tweens.push_back(tween);
}

void TweenManager::Step(float dt, float udt) {
    State& s = S();
    ++s.stepping;
    // The count is taken up front, so a tween added by a callback first advances in the next step.
    // Indexing also survives the reallocation such an Add can cause.
    const std::size_t n = s.tweens.size();
    bool gone = false;
    for (std::size_t i = 0; i < n && i < s.tweens.size(); ++i) {
        // The list keeps the tween alive: nothing leaves it while a step runs (Compact waits).
        Tween* t = s.tweens[i].get();
        if (t->killed_ || t->nested_) {
            gone = true;
            continue;
        }
        // With unscaledTime set, udt 0.02 and timeScale 2 advance the tween by 0.04, whatever dt
        // is.
        t->Advance((t->unscaledTime ? udt : dt) * t->timeScale);
        gone = gone || t->killed_;
    }
    --s.stepping;
    // Dead tweens are skipped everywhere; one killed past the walked part goes next step.
    if (gone) Compact(s);
}

int TweenManager::KillAll(const void* target, bool complete) {
    State& s = S();
    // Matches are collected first, since callbacks may change the list during the kills. The
    // copies keep each tween alive, and the result counts the matches found beforehand.
    std::vector<std::shared_ptr<Tween>> hit;
    for (auto& t : s.tweens)
        if (t->isActive() && !t->isNested() && Matches(*t, target)) hit.push_back(t);
    for (auto& t : hit) t->Kill(complete);
    Compact(s);
    return static_cast<int>(hit.size());
}

int TweenManager::CompleteAll(const void* target) {
    State& s = S();
    std::vector<std::shared_ptr<Tween>> hit;
    for (auto& t : s.tweens)
        if (t->isActive() && !t->isNested() && !t->isComplete() && Matches(*t, target)) hit.push_back(t);
    for (auto& t : hit) t->Complete();
    Compact(s);
    return static_cast<int>(hit.size());
}

bool TweenManager::IsTweening(const void* target) {
    for (auto& t : S().tweens)
        if (t->isActive() && !t->isNested() && !t->isComplete() && Matches(*t, target)) return true;
    return false;
}

void TweenManager::KillAll() {
    State& s = S();
    auto all = s.tweens;
    for (auto& t : all) t->KillQuietly();
    Compact(s);
}

int TweenManager::ActiveCount() {
    int n = 0;
    for (auto& t : S().tweens) n += (t->isActive() && !t->isNested()) ? 1 : 0;
    return n;
}

void TweenManager::EnsureHooked() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Scene::AddHook(FramePhase::tweens, [] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
    Scene::AddHook(FramePhase::reset, [] { KillAll(); });
}

}  // namespace engine
