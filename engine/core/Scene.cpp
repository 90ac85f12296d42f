#include "engine/core/Scene.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <unordered_set>

#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct RoutineEntry {
    std::uint64_t id;
    Component* host;
    Routine::Handle top;
    bool running = false;        // inside resume(): cannot be destroyed now
    bool stopRequested = false;  // destroy at its next suspension
};

struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> fn;
};

struct SceneState {
    std::vector<std::unique_ptr<GameObject>> objects;  // creation order
    std::vector<Component*> byCreation;                // creation order, for the finders
    std::vector<Component*> pendingLoad;
    std::vector<GameObject*> destroyObjects;
    std::vector<Component*> destroyComponents;
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    std::vector<Hook> hooks;
    std::vector<std::function<void()>> deferredLoads;
    // Components whose OnEnable ran without OnDisable, priority then creation, one list per
    // frame phase: the only ones a phase calls. Most of the scene sits in hidden popups,
    // and most of the rest has nothing to do in a given phase. `starting` holds those not
    // started yet (of types with any phase).
    std::vector<Component*> starting, updating, lateUpdating;
    std::uint64_t liveVersion = 0;  // bumped on every change to the lists
    // One pair per nested activation walk (callbacks may activate more); a deque keeps the
    // outer walks' buffers in place.
    std::deque<std::pair<std::vector<GameObject*>, std::vector<Component*>>> walkBuffers;
    std::size_t activationDepth = 0;
    HookId lastHook = 0;
    std::uint64_t nextCreation = 1;
    std::uint64_t nextRoutine = 1;
    bool loading = false;
    bool inFrame = false;
    bool flushing = false;  // inside FlushDestroyed
};

SceneState& S() {
    // Never destroyed: components may still unsubscribe from static events at exit.
    static auto* s = new SceneState();
    return *s;
}

bool Before(const Component* a, const Component* b) {
    if (a->order() != b->order()) return a->order() < b->order();
    return a->creationIndex() < b->creationIndex();
}

bool Place(std::vector<Component*>& list, Component* c, bool on) {
    auto it = std::lower_bound(list.begin(), list.end(), c, Before);
    const bool there = it != list.end() && *it == c;
    if (on == there) return false;
    if (on)
        list.insert(it, c);
    else
        list.erase(it);
    return true;
}

}  // namespace

void Scene::SetLive(Component* c, bool on) {
    auto& s = S();
    const std::uint8_t phases = c->phases_;
    bool changed = false;
    if (phases && (!on || !c->started_)) changed |= Place(s.starting, c, on);
    if (phases & Component::updatePhase) changed |= Place(s.updating, c, on);
    if (phases & Component::lateUpdatePhase) changed |= Place(s.lateUpdating, c, on);
    if (changed) ++s.liveVersion;
}

namespace {
// Out of every phase list (destroyed).
void DropLive(const std::function<bool(Component*)>& gone) {
    auto& s = S();
    bool changed = false;
    for (auto* list : {&s.starting, &s.updating, &s.lateUpdating}) changed |= std::erase_if(*list, gone) > 0;
    if (changed) ++s.liveVersion;
}

// Calls `f` for each component that was in the scene when the phase began and is enabled
// when its turn comes, in priority then creation order. Callbacks may enable, disable,
// add or destroy components; the walk finds its place again after each change.
template <class F>
void ForEachLive(std::vector<Component*>& live, F f) {
    auto& s = S();
    const std::uint64_t limit = s.nextCreation;  // added during the phase: next frame
    std::size_t i = 0;
    std::uint64_t version = s.liveVersion;
    Component* last = nullptr;
    std::pair<int, std::uint64_t> lastKey{};
    while (true) {
        if (version != s.liveVersion) {
            version = s.liveVersion;
            i = last ? static_cast<std::size_t>(std::upper_bound(live.begin(), live.end(), lastKey,
                                                                 [](const auto& key, const Component* c) {
                                                                     if (key.first != c->order())
                                                                         return key.first < c->order();
                                                                     return key.second < c->creationIndex();
                                                                 }) -
                                                live.begin())
                     : 0;
        }
        if (i >= live.size()) break;
        Component* c = live[i++];
        last = c;
        lastKey = {c->order(), c->creationIndex()};
        if (c->creationIndex() >= limit) continue;
        f(c);
    }
}

void RunHooks(FramePhase phase) {
    std::vector<HookId> ids;
    for (auto& h : S().hooks)
        if (h.phase == phase) ids.push_back(h.id);
    for (HookId id : ids) {
        auto& hooks = S().hooks;
        auto it = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks.end()) continue;  // removed by an earlier hook
        auto fn = it->fn;
        fn();
    }
}

// Where `c` sits in the creation-ordered list of components.
std::vector<Component*>::iterator CreationPlace(Component* c) {
    auto& list = S().byCreation;
    return std::lower_bound(
        list.begin(), list.end(), c->creationIndex(),
        [](const Component* x, std::uint64_t index) { return x->creationIndex() < index; });
}

void ReportFailure(Routine::Handle h) {
    if (!h.promise().error) return;
    try {
        std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

void Finish(RoutineEntry* e) {
    if (!e->top) return;
    auto h = std::exchange(e->top, nullptr);
    h.destroy();  // also destroys the nested routines it awaits
}

// Resumes the innermost routine of the entry and cleans up after it.
void Resume(RoutineEntry* e, Routine::Handle leaf) {
    e->running = true;
    leaf.promise().wait = RoutineWait{};
    leaf.resume();
    e->running = false;
    if (e->top.done()) {
        ReportFailure(e->top);
        Finish(e);
    } else if (e->stopRequested) {
        Finish(e);
    }
}

bool Ready(const RoutineWait& w) {
    if (w.frame == Time::frameCount()) return false;
    switch (w.kind) {
        case RoutineWait::Kind::none:
        case RoutineWait::Kind::nextFrame:
            return true;
        // The tolerance absorbs float frame times summing to a hair under the target.
        case RoutineWait::Kind::scaledTime:
            return Time::timeAsDouble() + 1e-6 >= w.until;
        case RoutineWait::Kind::realtime:
            return Time::realtimeSinceStartupAsDouble() + 1e-9 >= w.until;
        case RoutineWait::Kind::condition:
            return !w.condition || w.condition();
    }
    return true;
}

void RunRoutines() {
    auto& s = S();
    const std::size_t n = s.routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry* e = s.routines[i].get();
        if (!e->top || e->running) continue;
        if (e->host->isDestroyed()) {
            Finish(e);
            continue;
        }
        Routine::Handle leaf = e->top;
        while (leaf.promise().child) leaf = leaf.promise().child;
        if (Ready(leaf.promise().wait)) Resume(e, leaf);
    }
    std::erase_if(s.routines, [](const auto& e) { return !e->top && !e->running; });
}

}  // namespace

void Scene::RunLoad(const std::function<void()>& builder) {
    auto& s = S();
    // Each would free objects that an outer walk still holds.
    BC_ASSERT(!s.loading, "scene loaded from inside its own builder");
    BC_ASSERT(!s.flushing, "scene loaded from OnDisable/OnDestroy of an object being destroyed");
    BC_ASSERT(!InActivationWalk(), "scene loaded while objects are being activated");
    for (auto& o : s.objects)
        if (!o->transform().parent() && !o->isDestroyed() && !o->dontDestroyOnLoad_)
            GameObject::Destroy(o.get());
    FlushDestroyed();

    s.loading = true;
    struct Guard {
        ~Guard() { S().loading = false; }
    } guard;
    if (builder) builder();
    s.loading = false;

    auto batch = std::move(s.pendingLoad);
    s.pendingLoad.clear();
    std::stable_sort(batch.begin(), batch.end(), Before);
    for (Component* c : batch) {
        // Flags cleared one at a time so an earlier Awake cannot run a later one early.
        c->pendingLoad_ = false;
        Scene::Refresh(c);
    }
}

// Subtree in hierarchy order.
void Scene::Collect(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    auto& t = go->transform();
    for (int i = 0; i < t.childCount(); ++i) Collect(t.GetChild(i)->gameObject(), out);
}

void Scene::FlushDestroyed() {
    auto& s = S();
    BC_ASSERT(!s.flushing, "destruction queue flushed from inside its own callbacks");
    s.flushing = true;
    struct Guard {
        ~Guard() { S().flushing = false; }
    } guard;
    // Callbacks may destroy more; a bound keeps a runaway cycle from hanging the frame.
    for (int round = 0; round < 64 && (!s.destroyObjects.empty() || !s.destroyComponents.empty()); ++round) {
        auto components = std::move(s.destroyComponents);
        s.destroyComponents.clear();
        for (Component* c : components) {
            if (c->gameObject()->isDestroyed()) continue;  // goes with its object below
            if (c->onEnabled_) {
                c->onEnabled_ = false;
                SetLive(c, false);
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            Scene::StopRoutines(c);
            DropLive([c](Component* x) { return x == c; });
            if (auto at = CreationPlace(c); at != s.byCreation.end() && *at == c) s.byCreation.erase(at);
            std::erase(s.pendingLoad, c);
            GameObject* owner = c->gameObject();
            std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
            owner->ForgetLookups();
        }

        auto roots = std::move(s.destroyObjects);
        s.destroyObjects.clear();
        std::vector<GameObject*> doomed;
        std::unordered_set<GameObject*> seen;
        for (GameObject* root : roots) {
            std::vector<GameObject*> sub;
            Collect(root, sub);
            for (GameObject* go : sub)
                if (seen.insert(go).second) doomed.push_back(go);
        }
        for (GameObject* go : doomed) go->destroyed_ = true;
        auto comps = [](GameObject* go) {
            std::vector<Component*> out;
            for (auto& c : go->components()) out.push_back(c.get());
            return out;
        };
        for (GameObject* go : doomed)
            for (Component* c : comps(go))
                if (c->onEnabled_) {
                    c->onEnabled_ = false;
                    SetLive(c, false);
                    c->OnDisable();
                }
        for (GameObject* go : doomed)
            for (Component* c : comps(go)) {
                if (c->awoken_) c->OnDestroy();
                c->awoken_ = false;  // no second OnDestroy
            }
        // Components added to doomed objects during the callbacks are collected too.
        Component* eldest = nullptr;
        for (GameObject* go : doomed)
            for (auto& c : go->components()) {
                c->removed_ = true;
                Scene::StopRoutines(c.get());
                if (!eldest || c->creationIndex() < eldest->creationIndex()) eldest = c.get();
            }
        auto removed = [](Component* c) { return c->removed_; };
        DropLive(removed);
        // In creation order, and what dies is mostly young: only the tail from the eldest
        // doomed component on is compacted.
        if (eldest)
            s.byCreation.erase(std::remove_if(CreationPlace(eldest), s.byCreation.end(), removed),
                               s.byCreation.end());
        std::erase_if(s.pendingLoad, removed);
        std::erase_if(s.destroyComponents, removed);
        for (GameObject* go : doomed) {
            Transform* p = go->transform().parent();
            if (p && !seen.count(p->gameObject())) go->transform().Detach();
        }
        // Objects created under a doomed parent during the callbacks are in `doomed`
        // only if they existed when collected; re-queue any that appeared since.
        for (GameObject* go : doomed)
            for (int i = 0; i < go->transform().childCount(); ++i) {
                GameObject* child = go->transform().GetChild(i)->gameObject();
                if (!seen.count(child)) {
                    child->transform().Detach();
                    child->destroyed_ = false;
                    GameObject::Destroy(child);
                }
            }
        std::erase_if(s.objects, [&](const auto& o) { return o->isDestroyed() && seen.count(o.get()) > 0; });
    }
    if (!s.destroyObjects.empty() || !s.destroyComponents.empty())
        Log::Error("destruction keeps creating more destruction; the rest waits for the next frame");
}

Scene& Scene::Current() {
    static Scene* scene = new Scene();
    return *scene;
}

bool Scene::isLoading() {
    return S().loading;
}
bool Scene::inFrame() {
    return S().inFrame;
}
std::size_t Scene::objectCount() {
    return S().objects.size();
}

std::vector<GameObject*> Scene::RootObjects() {
    std::vector<GameObject*> out;
    for (auto& o : S().objects)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

std::vector<Component*> Scene::AllComponents() {
    std::vector<Component*> out;
    // Kept in creation order as components are added: the finders run every frame and a
    // sort of the whole scene each time was most of a headless frame.
    out.reserve(S().byCreation.size());
    for (Component* c : S().byCreation)
        if (!c->isDestroyed()) out.push_back(c);
    return out;
}

void Scene::AddObject(GameObject* go) {
    S().objects.emplace_back(go);
}

void Scene::AddComponent(Component* c) {
    auto& s = S();
    c->creationIndex_ = s.nextCreation++;
    s.byCreation.push_back(c);
    if (c->isDestroyed()) return;  // added to a doomed object: never wakes
    if (s.loading) {
        c->pendingLoad_ = true;
        s.pendingLoad.push_back(c);
        return;
    }
    Refresh(c);
}

void Scene::Refresh(Component* c) {
    if (c->isDestroyed() || c->pendingLoad_) return;
    GameObject* go = c->gameObject();
    if (!c->awoken_) {
        if (!go->activeInHierarchy()) return;
        c->awoken_ = true;
        c->Awake();
    }
    // Awake or an earlier callback may have changed the flags; follow what they say now.
    bool want = !c->isDestroyed() && c->enabled_ && go->activeInHierarchy();
    if (want && !c->onEnabled_) {
        c->onEnabled_ = true;
        SetLive(c, true);
        c->OnEnable();
    } else if (!want && c->onEnabled_) {
        c->onEnabled_ = false;
        SetLive(c, false);
        c->OnDisable();
    }
}

// Subtree in hierarchy order; fills each object's remembered activeInHierarchy on the way
// down, so no object walks up to the root on its own.
void Scene::CollectActive(GameObject* go, bool parentActive, std::vector<GameObject*>& out) {
    const bool active = parentActive && go->activeSelf_;
    go->activeVersion_ = GameObject::hierarchyVersion_;
    go->activeInHierarchy_ = active;
    out.push_back(go);
    auto& t = go->transform();
    for (int i = 0; i < t.childCount(); ++i) CollectActive(t.GetChild(i)->gameObject(), active, out);
}

bool Scene::InActivationWalk() {
    return S().activationDepth > 0;
}

void Scene::RefreshActivation(GameObject* root) {
    auto& s = S();
    if (s.walkBuffers.size() <= s.activationDepth) s.walkBuffers.emplace_back();
    auto& [sub, comps] = s.walkBuffers[s.activationDepth];
    ++s.activationDepth;
    struct Guard {
        ~Guard() { --S().activationDepth; }
    } guard;
    sub.clear();
    Transform* parent = root->transform().parent();
    CollectActive(root, !parent || parent->gameObject()->activeInHierarchy(), sub);
    for (GameObject* go : sub) {
        comps.clear();
        for (auto& c : go->components()) comps.push_back(c.get());
        bool active = go->activeInHierarchy();
        for (Component* c : comps) {
            Refresh(c);
            if (!active) StopRoutines(c);
        }
    }
}

void Scene::QueueDestroy(GameObject* go) {
    std::vector<GameObject*> sub;
    Collect(go, sub);
    for (GameObject* o : sub) {
        o->destroyed_ = true;
        for (auto& c : o->components()) StopRoutines(c.get());
    }
    S().destroyObjects.push_back(go);
}

void Scene::QueueDestroy(Component* c) {
    c->destroyed_ = true;
    if (c->gameObject()) c->gameObject()->ForgetLookups();
    StopRoutines(c);
    S().destroyComponents.push_back(c);
}

void Scene::Load(std::function<void()> builder) {
    if (S().inFrame) {
        S().deferredLoads.push_back(std::move(builder));
        return;
    }
    RunLoad(builder);
}

void Scene::Frame(float dt) {
    auto& s = S();
    if (s.inFrame) {
        Log::Error("Scene::Frame called from inside a frame");
        return;
    }
    s.inFrame = true;
    struct Guard {
        ~Guard() { S().inFrame = false; }
    } guard;

    Time::Advance(dt);
    Input::BeginFrame();
    RunHooks(FramePhase::input);

    // Components added during a phase wait for the next frame.
    ForEachLive(s.starting, [](Component* c) {
        if (!c->started_ && c->onEnabled_ && !c->isDestroyed()) {
            c->started_ = true;
            c->Start();
        }
    });
    if (std::erase_if(s.starting, [](Component* c) { return c->started_; })) ++s.liveVersion;
    ForEachLive(s.updating, [](Component* c) {
        if (c->started_ && c->onEnabled_ && !c->isDestroyed()) c->Update();
    });

    RunRoutines();
    RunHooks(FramePhase::tweens);

    ForEachLive(s.lateUpdating, [](Component* c) {
        if (c->started_ && c->onEnabled_ && !c->isDestroyed()) c->LateUpdate();
    });

    FlushDestroyed();
    while (!s.deferredLoads.empty()) {
        auto builder = std::move(s.deferredLoads.front());
        s.deferredLoads.erase(s.deferredLoads.begin());
        RunLoad(builder);
    }
    RunHooks(FramePhase::render);
}

HookId Scene::AddHook(FramePhase phase, std::function<void()> fn) {
    HookId id = ++S().lastHook;
    S().hooks.push_back({id, phase, std::move(fn)});
    return id;
}

void Scene::RemoveHook(HookId id) {
    std::erase_if(S().hooks, [id](const Hook& h) { return h.id == id; });
}

void Scene::Reset() {
    auto& s = S();
    // The walk in progress would step on freed components.
    BC_ASSERT(!s.inFrame, "Scene::Reset called from inside a frame");
    BC_ASSERT(!s.flushing && !InActivationWalk(), "Scene::Reset called from a lifecycle callback");
    s.deferredLoads.clear();
    s.loading = false;
    for (auto& c : s.pendingLoad) c->pendingLoad_ = false;
    s.pendingLoad.clear();
    for (int round = 0; round < 8 && !s.objects.empty(); ++round) {
        for (auto& o : s.objects)
            if (!o->transform().parent() && !o->isDestroyed()) GameObject::Destroy(o.get());
        FlushDestroyed();
    }
    s.destroyObjects.clear();
    s.destroyComponents.clear();
    s.starting.clear();
    s.updating.clear();
    s.lateUpdating.clear();
    ++s.liveVersion;
    s.byCreation.clear();
    s.objects.clear();
    for (auto& e : s.routines) Finish(e.get());
    s.routines.clear();
    RunHooks(FramePhase::reset);

    detail::EventBase::ClearAll();
    Time::Reset();
    Input::Reset();
    Random::InitState(Random::defaultSeed);
    Log::SetSink(nullptr);
    Log::ClearCaptured();
    PlayerPrefs::Unload();
    Application::ResetQuit();
    Application::targetFrameRate = -1;
}

RoutineHandle Scene::StartRoutine(Component* host, Routine routine) {
    if (!routine.valid()) return {};
    if (!host || host->isDestroyed() || !host->gameObject()->activeInHierarchy()) {
        Log::Warning("routine not started: its host " +
                     (host ? host->gameObject()->name : std::string("(none)")) + " is inactive or destroyed");
        return {};
    }
    auto& s = S();
    auto entry = std::make_unique<RoutineEntry>(RoutineEntry{s.nextRoutine++, host, routine.Release()});
    RoutineEntry* e = entry.get();
    s.routines.push_back(std::move(entry));
    Resume(e, e->top);
    return e->top ? RoutineHandle{e->id} : RoutineHandle{};
}

void Scene::StopRoutine(Component* host, RoutineHandle handle) {
    if (!handle) return;
    for (auto& e : S().routines)
        if (e->id == handle.id && (!host || e->host == host)) {
            if (e->running)
                e->stopRequested = true;
            else
                Finish(e.get());
        }
}

void Scene::StopRoutines(Component* host) {
    for (auto& e : S().routines)
        if (e->host == host && e->top) {
            if (e->running)
                e->stopRequested = true;
            else
                Finish(e.get());
        }
}

bool Scene::IsRoutineRunning(RoutineHandle handle) {
    if (!handle) return false;
    for (auto& e : S().routines)
        if (e->id == handle.id) return e->top && !e->stopRequested;
    return false;
}

}  // namespace engine
