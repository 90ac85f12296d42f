#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenLink.h"

namespace engine {

namespace {

struct State {
  std::vector<std::shared_ptr<Tween>> tweens;
  std::unordered_map<GameObject*, std::vector<std::weak_ptr<Tween>>> links;
  int stepping = 0;
  bool hooked = false;
};

// Never freed: objects freed during static destruction still report to it.
State& S() {
  static State* s = new State;
  return *s;
}

bool Matches(const Tween& t, const void* target) {
  return target != nullptr && (t.target == target || static_cast<const void*>(t.link()) == target);
}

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
  const std::size_t n = s.tweens.size();
  for (std::size_t i = 0; i < n && i < s.tweens.size(); ++i) {
    std::shared_ptr<Tween> t = s.tweens[i];
    if (!t->isActive() || t->isNested()) continue;
    t->Advance((t->unscaledTime ? udt : dt) * t->timeScale);
  }
  --s.stepping;
  Compact(s);
}

int TweenManager::KillAll(const void* target, bool complete) {
  State& s = S();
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

void TweenManager::Link(GameObject* object, const std::shared_ptr<Tween>& tween) {
  State& s = S();
  if (object->IsDestroyed()) {
    // Too late to watch it: the tween must never touch it.
    tween->linkLost_ = true;
    tween->link_ = nullptr;
    return;
  }
  auto it = s.links.find(object);
  if (it == s.links.end()) {
    object->AddComponent<TweenLink>();
    it = s.links.emplace(object, std::vector<std::weak_ptr<Tween>>{}).first;
  } else {
    std::erase_if(it->second, [](const std::weak_ptr<Tween>& w) { return w.expired(); });
  }
  it->second.push_back(tween);
}

void TweenManager::ObjectGone(GameObject* object) {
  State& s = S();
  auto it = s.links.find(object);
  if (it == s.links.end()) return;
  auto tweens = std::move(it->second);
  s.links.erase(it);
  for (auto& w : tweens) {
    if (auto t = w.lock()) {
      if (t->link_ != object) continue;
      t->linkLost_ = true;
      t->link_ = nullptr;
      t->KillQuietly();
    }
  }
  Compact(s);
}

void TweenManager::EnsureHooked() {
  State& s = S();
  if (s.hooked) return;
  s.hooked = true;
  Scene::AddHook(FramePhase::tweens, [] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
  Scene::AddHook(FramePhase::reset, [] { KillAll(); });
}

}  // namespace engine
