#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Points in the frame where other engine layers hook in without core knowing them.
enum class FramePhase {
    input,   // after input is read, before Start (UI hit testing)
    tweens,  // after routines, before LateUpdate
    render,  // after the destruction queue
    reset,   // during Scene::Reset, after every object is gone
};

using HookId = std::uint64_t;

// The one scene. A frame runs: input → Start of new components → Update
// (priority, then creation order) → routines → tweens hooks → LateUpdate →
// destruction queue → render hooks.
class Scene {
public:
    static Scene& Current();

    // Destroys every object not kept by DontDestroyOnLoad, then runs the builder.
    // Awake/OnEnable of the components it adds run after it returns, sorted by
    // priority (Awake and OnEnable together per component). Called during a frame,
    // the load happens after that frame's destruction queue.
    static void Load(std::function<void()> builder);
    static void Frame(float dt);

    static HookId AddHook(FramePhase phase, std::function<void()> fn);
    static void RemoveHook(HookId id);

    // For tests: destroys everything (OnDisable/OnDestroy run), drops every event
    // subscriber, and resets time, input, random seed, log capture and the
    // in-memory preferences. Hooks stay; FramePhase::reset hooks run.
    static void Reset();

    static bool isLoading();
    static bool inFrame();
    static std::size_t objectCount();
    static std::vector<GameObject*> RootObjects();
    // Live components in creation order.
    static std::vector<Component*> AllComponents();

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Component* c : AllComponents())
            if (includeInactive || c->gameObject()->activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Component* c : AllComponents())
            if (includeInactive || c->gameObject()->activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }

    // Routine scheduler, used by Component and RoutineHandle.
    static RoutineHandle StartRoutine(Component* host, Routine routine);
    static void StopRoutine(Component* host, RoutineHandle handle);
    static void StopRoutines(Component* host);
    static bool IsRoutineRunning(RoutineHandle handle);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    Scene() = default;

    static void AddObject(GameObject* go);
    static void AddComponent(Component* c);
    static void QueueDestroy(GameObject* go);
    static void QueueDestroy(Component* c);
    // Brings every component below `go` to the state its flags ask for.
    static void RefreshActivation(GameObject* go);
    static void CollectActive(GameObject* go, bool parentActive, std::vector<GameObject*>& out);
    static bool InActivationWalk();
    static void Refresh(Component* c);
    // Into or out of the lists of the frame phases its type has.
    static void SetLive(Component* c, bool on);
    static void RunLoad(const std::function<void()>& builder);
    static void FlushDestroyed();
    static void Collect(GameObject* go, std::vector<GameObject*>& out);
};

}  // namespace engine
