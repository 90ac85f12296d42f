#pragma once

#include <memory>

namespace engine {

class GameObject;
class Tween;

// Owns the top-level tweens and the object links. Internal to the tween layer; game code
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

  // The tween (top-level or nested) is tied to the object's lifetime.
  static void Link(GameObject* object, const std::shared_ptr<Tween>& tween);
  // The object is being freed: its tweens die without touching it.
  static void ObjectGone(GameObject* object);

  static void EnsureHooked();
};

}  // namespace engine
