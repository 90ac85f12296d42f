#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
// The frame skips a phase for a type whose member is plainly Component's empty one; an
// override, or a member this cannot see (private, overloaded), counts as having work.
template <class T>
concept InheritsStart = requires {
    { &T::Start } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept InheritsUpdate = requires {
    { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept InheritsLateUpdate = requires {
    { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};
}  // namespace detail

// A scene object: a name, a transform and components. Owned by the Scene.
class GameObject {
public:
    std::string name;
    std::string tag;

    // Created active; under `parent` as its last child when given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame, children included; isDestroyed() from now on.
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
    bool isDestroyed() const { return destroyed_; }
    // Changes whenever the tree this object belongs to changes shape: an object added,
    // removed, moved, reordered, activated or deactivated, a component added or removed.
    // Field writes (positions, sizes, flags) do not change it. Unique over the run for a
    // given root, so a walk may keep what it found with (root, version) as its key.
    std::uint64_t treeVersion() const;
    // Changes whenever any tree's version does or an object is created: a walk over the
    // whole scene may keep what it found while this holds, and otherwise check the
    // treeVersion of the roots it cares about.
    static std::uint64_t shapeVersion() { return treeCounter_; }
    // Expires when the object is freed (end of the frame it was destroyed in), so
    // other layers can hold on to it without owning it. Never owns the object.
    std::weak_ptr<GameObject> weak() const { return self_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c), executionOrderOf<T>, PhasesOf<T>());
        return raw;
    }

    // Answers are remembered per type until a component is added or destroyed: the interface
    // asks the same objects for the same types every frame.
    template <class T>
    T* GetComponent() const {
        const void* type = LookupKey<T>();
        for (const Lookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    break;
                }
        lookups_.push_back({type, found});
        return found;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T* t) { out.push_back(t); });
        return out;
    }

    // Each component of type T, remembered like GetComponent; `f` must not add or destroy
    // components.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        const void* type = LookupKey<T>();
        const std::vector<void*>* all = nullptr;
        for (const ManyLookup& l : manyLookups_)
            if (l.type == type) {
                all = &l.found;
                break;
            }
        if (!all) {
            ManyLookup fresh{type, {}};
            for (auto& c : components_)
                if (!c->destroyed_)
                    if (auto* t = dynamic_cast<T*>(c.get())) fresh.found.push_back(t);
            manyLookups_.push_back(std::move(fresh));
            all = &manyLookups_.back().found;
        }
        for (void* p : *all) f(static_cast<T*>(p));
    }

    // Depth first, this object included; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (int i = 0; i < transform_.childCount(); ++i)
            if (T* t = transform_.GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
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

    void Attach(std::unique_ptr<Component> c, int order, std::uint8_t phases);
    template <class T>
    static constexpr std::uint8_t PhasesOf() {
        return (detail::InheritsStart<T> ? 0 : Component::startPhase) |
               (detail::InheritsUpdate<T> ? 0 : Component::updatePhase) |
               (detail::InheritsLateUpdate<T> ? 0 : Component::lateUpdatePhase);
    }
    void ForgetLookups() {
        lookups_.clear();
        manyLookups_.clear();
        TreeChanged();
    }
    // Gives the root of this object's tree a fresh version.
    void TreeChanged();
    template <class T>
    static const void* LookupKey() {
        static const char key = 0;
        return &key;
    }
    struct Lookup {
        const void* type;
        void* found;  // the T* itself, or none
    };
    struct ManyLookup {
        const void* type;
        std::vector<void*> found;
    };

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
    mutable std::vector<Lookup> lookups_;
    mutable std::vector<ManyLookup> manyLookups_;
    bool activeSelf_ = true;
    // activeInHierarchy, remembered until any object is activated, deactivated or moved to
    // another parent: asked for every component in every phase of every frame.
    static inline std::uint64_t hierarchyVersion_ = 1;
    mutable std::uint64_t activeVersion_ = 0;
    mutable bool activeInHierarchy_ = true;
    static void HierarchyChanged() { ++hierarchyVersion_; }
    static inline std::uint64_t treeCounter_ = 0;
    std::uint64_t treeVersion_ = ++treeCounter_;  // read on roots only
    bool destroyed_ = false;
    bool dontDestroyOnLoad_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
