#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

// A scene object: a name, a transform and components. Owned by the Scene.
class GameObject {
 public:
  std::string name;
  std::string tag;

  // Created active; under `parent` as its last child when given.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Deferred to the end of the frame, children included; IsDestroyed() from now on.
  static void Destroy(GameObject* object);
  // The object's root survives Scene::Load.
  static void DontDestroyOnLoad(GameObject* object);
  // First object of that name anywhere in the scene (active ones only).
  static GameObject* Find(const std::string& name);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  bool IsDestroyed() const { return destroyed_; }
  // Expires when the object is freed (end of the frame it was destroyed in), so
  // other layers can hold on to it without owning it. Never owns the object.
  std::weak_ptr<GameObject> weak() const { return self_; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c), executionOrderOf<T>);
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }

  // Depth first, this object included; inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_.childCount(); ++i)
      if (T* t = transform_.GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }

  // This object or the nearest parent that has one.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

 private:
  friend class Scene;
  friend class Transform;
  explicit GameObject(std::string n);

  void Attach(std::unique_ptr<Component> c, int order);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < transform_.childCount(); ++i)
      transform_.GetChild(i)->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  Transform transform_;
  std::shared_ptr<GameObject> self_{this, [](GameObject*) {}};
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool dontDestroyOnLoad_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
