#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Engine naming: a plain read of state is a lowerCamel accessor (enabled(), activeSelf(),
// isDestroyed()); anything that acts, or computes from arguments, is an UpperCamel verb
// (SetEnabled, SetActive, Destroy, GetComponent).
//
// Base of everything attached to a scene object. Lifecycle:
// Awake → OnEnable → Start (before the first Update) → Update → LateUpdate →
// OnDisable → OnDestroy. Declare `static constexpr int executionOrder = N;` in a
// subclass to run earlier (lower) or later than others; ties keep creation order.
class Component {
public:
    static constexpr int executionOrder = 0;

    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const;  // this component or its object was destroyed
    // Expires when the component is freed; never owns it.
    std::weak_ptr<Component> weak() const { return self_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine now up to its first suspension; it then resumes once per
    // frame after Update. Stopped when this component is destroyed or its object
    // deactivated, not when only the component is disabled.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Deferred to the end of the frame.
    static void Destroy(Component* component);
    static void Destroy(GameObject* object);

    int order() const { return order_; }
    std::uint64_t creationIndex() const { return creationIndex_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    std::shared_ptr<Component> self_{this, [](Component*) {}};
    int order_ = 0;
    std::uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnabled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool started_ = false;
    bool destroyed_ = false;
    bool pendingLoad_ = false;  // created during Scene::Load, called after the builder
    bool removed_ = false;      // its object is being destroyed: out of the scene's lists
    // Which frame phases the component's type overrides (Start, Update, LateUpdate): the
    // frame walks only those that have something to do in a phase. Set when it is added.
    static constexpr std::uint8_t startPhase = 1, updatePhase = 2, lateUpdatePhase = 4;
    std::uint8_t phases_ = startPhase | updatePhase | lateUpdatePhase;
};

// Creation priority of a component type, read when it is added.
template <class T>
struct ExecutionOrderOf : std::integral_constant<int, T::executionOrder> {};
template <class T>
inline constexpr int executionOrderOf = ExecutionOrderOf<T>::value;

}  // namespace engine

#include "engine/core/GameObject.h"
