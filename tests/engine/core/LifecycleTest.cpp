/*
 * Pins down the order of component callbacks, and when changes of activation, parenting and
 * destruction become visible. Tests build small hierarchies, step the engine by hand with
 * Scene::Frame and compare the shared trace, made of "label.Callback" strings, with a complete
 * list, so an extra or repeated call fails just as a missing one does. Many clear the trace after
 * their setup, so only the later steps are compared. Others leave the trace aside and query
 * lookups, weak references or the activity of objects directly.
 */
#include "CoreFixture.h"

using namespace engine;
using Calls = std::vector<std::string>;

class Lifecycle : public CoreTest {};

TEST_F(Lifecycle, FullOrderFromAddToDestroy) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>("a");
    // On an active object outside a load, AddComponent runs Awake and OnEnable before it returns;
    // Start waits for a frame.
    EXPECT_EQ(trace, (Calls{"a.Awake", "a.OnEnable"}));

    Scene::Frame(0.1f);
    Scene::Frame(0.1f);
    // Start runs once only: the first frame adds three entries and the second two, which with the
    // two from AddComponent makes seven.
    EXPECT_EQ(trace, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                            "a.LateUpdate"}));

    trace.clear();
    Component::Destroy(go);
    EXPECT_TRUE(go->isDestroyed());
    EXPECT_TRUE(p->isDestroyed());
    EXPECT_TRUE(trace.empty()) << "destruction waits for the end of the frame";
    Scene::Frame(0.1f);
    // The component was marked before this frame began, so it gets neither Update nor LateUpdate,
    // just the closing pair.
    EXPECT_EQ(trace, (Calls{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(Scene::objectCount(), 0u);
}

TEST_F(Lifecycle, LoadBatchesAwakeAndEnableByPriorityThenCreation) {
    Scene::Load([&] {
        GameObject::Create("late")->AddComponent<OrderedProbe<10>>("late");
        GameObject::Create("early1")->AddComponent<OrderedProbe<-5>>("early1");
        GameObject::Create("plain")->AddComponent<Probe>("plain");
        GameObject::Create("early2")->AddComponent<OrderedProbe<-5>>("early2");
        EXPECT_TRUE(trace.empty()) << "nothing runs while the builder runs";
    });
    // Lower order numbers go first, and a plain Probe falls between -5 and 10. Equal orders keep
    // creation order, so early1 precedes early2 although "plain" was created between them. Awake
    // and OnEnable run as a pair for each component, not as two passes over all of them.
    EXPECT_EQ(trace, (Calls{"early1.Awake", "early1.OnEnable", "early2.Awake", "early2.OnEnable",
                            "plain.Awake", "plain.OnEnable", "late.Awake", "late.OnEnable"}));
    trace.clear();
    Scene::Frame(0.1f);
    Calls updates;
    // The dot in the suffix matters: "plain.LateUpdate" ends with "Update" but not with ".Update".
    for (auto& t : trace)
        if (t.ends_with(".Update")) updates.push_back(t);
    EXPECT_EQ(updates, (Calls{"early1.Update", "early2.Update", "plain.Update", "late.Update"}));
    EXPECT_EQ(trace.front(), "early1.Start");
}

TEST_F(Lifecycle, InactiveAtCreationDefersAwakeUntilActivation) {
    for (bool duringLoad : {false, true}) {
        SCOPED_TRACE(duringLoad ? "during load" : "outside load");
        Scene::Reset();
        // This must follow Reset: in the second pass Reset tears down the probe left by the first,
        // and its OnDisable and OnDestroy land in the trace.
        trace.clear();
        GameObject* parent = nullptr;
        auto build = [&] {
            parent = GameObject::Create("parent");
            parent->SetActive(false);
            // The child itself is active; only its parent is not. Awake therefore has to depend on
            // the state of the whole chain above the object.
            GameObject::Create("child", &parent->transform())->AddComponent<Probe>("c");
        };
        if (duringLoad)
            Scene::Load(build);
        else
            build();
        Frames(2);
        EXPECT_TRUE(trace.empty());

        parent->SetActive(true);
        // SetActive delivers the delayed Awake and OnEnable before it returns, with no frame in
        // between.
        EXPECT_EQ(trace, (Calls{"c.Awake", "c.OnEnable"}));
        Scene::Frame(0.1f);
        EXPECT_EQ(trace, (Calls{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
    }
}

TEST_F(Lifecycle, DisabledComponentAwakesButIsNotEnabledOrUpdated) {
    auto* go = GameObject::Create("a");
    // The object is inactive while the probe is added, so that the probe can be disabled before it
    // wakes. On an active object AddComponent would already have called OnEnable.
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>("a");
    p->SetEnabled(false);
    go->SetActive(true);
    Scene::Frame(0.1f);
    // Awake needs only an active object; OnEnable, Start and the updates also need the component
    // to be enabled.
    EXPECT_EQ(trace, (Calls{"a.Awake"}));
    p->SetEnabled(true);
    Scene::Frame(0.1f);
    // Start was still owed, so it comes in the first frame after enabling, even though Awake ran a
    // frame earlier.
    EXPECT_EQ(trace, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, EnableDisablePairsExactlyOncePerTransition) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    auto* p = child->AddComponent<Probe>("c");
    trace.clear();

    // Callbacks follow changes of the combined state, enabled and active in the hierarchy, not the
    // setter calls. These four calls change that state once, so they give one OnDisable.
    p->SetEnabled(false);
    p->SetEnabled(false);
    root->SetActive(false);  // already disabled: no second OnDisable
    p->SetEnabled(true);     // object inactive: still no OnEnable
    EXPECT_EQ(trace, (Calls{"c.OnDisable"}));
    EXPECT_FALSE(p->isActiveAndEnabled());
    Scene::Frame(0.1f);
    EXPECT_EQ(trace, (Calls{"c.OnDisable"})) << "no Start/Update while inactive";

    // With the component enabled again, activating the root completes the condition. Four calls
    // now give three entries, because the second SetActive(false) changes nothing.
    root->SetActive(true);
    child->SetActive(false);
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_EQ(trace, (Calls{"c.OnDisable", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(Lifecycle, ReparentingUnderInactiveParentDisables) {
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* go = GameObject::Create("go");
    go->AddComponent<Probe>("p");
    trace.clear();
    // Moving the object changes its effective state without any SetActive on it. Both callbacks
    // come from within SetParent, as no frame runs in this test.
    go->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    go->transform().SetParent(nullptr);
    EXPECT_EQ(trace, (Calls{"p.OnDisable", "p.OnEnable"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateSkipsTheRestOfTheFrame) {
    // Order -1 puts this Update ahead of the victim's, so the victim is marked before the walk
    // reaches it. In the opposite order v.Update would already be in the trace.
    auto* killer = GameObject::Create("killer")->AddComponent<OrderedProbe<-1>>("k");
    auto* victimObject = GameObject::Create("victim");
    victimObject->AddComponent<Probe>("v");
    // This frame uses up both Start calls, which keeps them out of the list compared below.
    Scene::Frame(0.1f);
    trace.clear();

    killer->onUpdate = [&](Probe*) { GameObject::Destroy(victimObject); };
    Scene::Frame(0.1f);
    // The victim loses both Update and LateUpdate, and its teardown comes after the killer's
    // LateUpdate.
    EXPECT_EQ(trace, (Calls{"k.Update", "k.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_EQ(Scene::objectCount(), 1u);
}

// A phase visits only enabled components; one re-enabled ahead of the walk still gets its
// call that frame, one behind it waits, and toggling one does not repeat the others.
TEST_F(Lifecycle, TogglingDuringUpdateKeepsThePhaseOrder) {
    // Orders -2 and -1 and the default fix the walk as b, t, a, so the toggler has one component
    // on either side of it.
    auto* behind = GameObject::Create("behind")->AddComponent<OrderedProbe<-2>>("b");
    auto* toggler = GameObject::Create("toggler")->AddComponent<OrderedProbe<-1>>("t");
    GameObject* ahead = GameObject::Create("ahead");
    ahead->AddComponent<Probe>("a");
    // All three must have had their Start by now. A component that still owes its Start would not
    // get Update in the frame that enables it.
    Scene::Frame(0.1f);
    ahead->SetActive(false);
    behind->gameObject()->SetActive(false);
    trace.clear();

    toggler->onUpdate = [&](Probe*) {
        ahead->SetActive(true);
        behind->gameObject()->SetActive(true);
        ahead->SetActive(false);
        ahead->SetActive(true);
    };
    Scene::Frame(0.1f);
    // The toggles run their callbacks at once, in the middle of the Update phase. The walk has
    // already passed b, so b misses Update, but LateUpdate is a new walk and b comes first in it.
    // Although a was enabled twice, it gets a single Update.
    EXPECT_EQ(trace, (Calls{"t.Update", "a.OnEnable", "b.OnEnable", "a.OnDisable", "a.OnEnable", "a.Update",
                            "b.LateUpdate", "t.LateUpdate", "a.LateUpdate"}));
}

namespace {
// Types that override only some phases, in the ways a component can: a public or a private
// override, or one inherited from a base between it and Component.
class LateOnly : public Component {
public:
    void LateUpdate() override { Trace().push_back("late.LateUpdate"); }
};
// Access is checked against the static type of the call, so a virtual call through Component
// reaches these private overrides, while naming &PrivateUpdate::Update from outside would not
// compile.
class PrivateUpdate : public Component {
private:
    void Start() override { Trace().push_back("private.Start"); }
    void Update() override { Trace().push_back("private.Update"); }
};
class InheritsProbe : public Probe {
public:
    InheritsProbe() : Probe("inherits") {}
};
// OnEnable is not a per-frame phase, so this type shows up when it is added and stays silent
// during frames.
class NoPhase : public Component {
public:
    void OnEnable() override { Trace().push_back("none.OnEnable"); }
};
}  // namespace

TEST_F(Lifecycle, EachPhaseCallsTheTypesThatHaveItInOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<LateOnly>();
    go->AddComponent<NoPhase>();
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    // Created before the InheritsProbe but kept asleep. Its earlier place in creation order shows
    // only at the end, where private.Update precedes inherits.Update.
    hidden->AddComponent<PrivateUpdate>();
    go->AddComponent<InheritsProbe>();
    Scene::Frame(0.1f);
    // Start and Update of the inherited overrides are found through Probe. LateOnly was added
    // first, so its LateUpdate leads that phase.
    EXPECT_EQ(trace, (Calls{"none.OnEnable", "inherits.Awake", "inherits.OnEnable", "inherits.Start",
                            "inherits.Update", "late.LateUpdate", "inherits.LateUpdate"}));

    // Enabled during Update: its phases begin with the next frame's Start, in creation order.
    trace.clear();
    // The hook stays installed for both frames; its second SetActive(true) finds the object active
    // and adds nothing.
    static_cast<Probe*>(go->GetComponent<InheritsProbe>())->onUpdate = [&](Probe*) {
        hidden->SetActive(true);
    };
    Frames(2);
    // PrivateUpdate sits out the frame that activates it because its Start is still owed. In the
    // second frame Start comes first and Update follows in the normal walk.
    EXPECT_EQ(trace, (Calls{"inherits.Update", "late.LateUpdate", "inherits.LateUpdate", "private.Start",
                            "private.Update", "inherits.Update", "late.LateUpdate", "inherits.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildren) {
    auto* parent = GameObject::Create("parent");
    parent->AddComponent<Probe>("p");
    auto* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Probe>("c");
    auto* keep = GameObject::Create("keep");
    trace.clear();

    GameObject::Destroy(parent);
    // The mark reaches the children inside Destroy itself; only the callbacks and the removal wait
    // for the frame.
    EXPECT_TRUE(child->isDestroyed());
    Scene::Frame(0.1f);
    // Teardown is done in two passes, parent before child in each: every OnDisable has run before
    // the first OnDestroy.
    EXPECT_EQ(trace, (Calls{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(Scene::RootObjects(), (std::vector<GameObject*>{keep}));
}

TEST_F(Lifecycle, WeakReferencesExpireWhenTheObjectIsFreed) {
    auto* go = GameObject::Create("go");
    go->SetActive(false);  // never awoken, so no OnDestroy would tell anyone
    auto objectRef = go->weak();
    auto componentRef = go->AddComponent<Probe>("p")->weak();
    GameObject::Destroy(go);
    EXPECT_FALSE(objectRef.expired()) << "still there until the end of the frame";
    Scene::Frame(0.1f);
    EXPECT_TRUE(objectRef.expired());
    EXPECT_TRUE(componentRef.expired());
}

// Lookups are remembered per object and type; every add and destroy must show at once,
// a "none" answer included.
TEST_F(Lifecycle, RememberedLookupsFollowAddsAndDestroys) {
    struct Other : Component {};
    auto* go = GameObject::Create("go");
    // Asking before anything is added gives the lookup a "none" to remember, which the
    // AddComponent below must invalidate. Without these early calls a stale answer could not show
    // up.
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(go->GetComponents<Probe>().empty());
    auto* a = go->AddComponent<Probe>("a");
    EXPECT_EQ(go->GetComponent<Probe>(), a);
    EXPECT_EQ(go->GetComponent<Component>(), a) << "a base type finds it too";
    EXPECT_EQ(go->GetComponent<Other>(), nullptr);
    auto* b = go->AddComponent<Probe>("b");
    // The list keeps the order of adding, and GetComponent returns its first match, here a.
    EXPECT_EQ(go->GetComponents<Probe>(), (std::vector<Probe*>{a, b}));
    Component::Destroy(a);
    EXPECT_EQ(go->GetComponent<Probe>(), b) << "at once, not at the end of the frame";
    EXPECT_EQ(go->GetComponents<Probe>(), (std::vector<Probe*>{b}));
    // The frame now really removes a. The answer b has to survive that as well as the earlier
    // marking.
    Scene::Frame(0.1f);
    EXPECT_EQ(go->GetComponent<Probe>(), b);
    Component::Destroy(b);
    Scene::Frame(0.1f);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(go->GetComponents<Component>().empty());
}

// Whether an object is active in the hierarchy is remembered; every activation and every
// move between parents must show at once, down the whole subtree.
TEST_F(Lifecycle, ActiveInHierarchyFollowsActivationAndParents) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", &root->transform());
    auto* leaf = GameObject::Create("leaf", &mid->transform());
    auto* elsewhere = GameObject::Create("elsewhere");
    // Reading the state before the change matters: it leaves a remembered "active" that the root's
    // deactivation must replace two levels down.
    EXPECT_TRUE(leaf->activeInHierarchy());
    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_FALSE(mid->activeInHierarchy());
    leaf->transform().SetParent(&elsewhere->transform());
    EXPECT_TRUE(leaf->activeInHierarchy()) << "moved out from under the inactive root";
    elsewhere->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    leaf->transform().SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    // mid is itself active, so the new object can learn its state only from the root further up.
    auto* born = GameObject::Create("born", &mid->transform());
    EXPECT_FALSE(born->activeInHierarchy()) << "made under an inactive parent";
    // The change has to travel down through mid to an object that did not exist when the root was
    // deactivated.
    root->SetActive(true);
    EXPECT_TRUE(born->activeInHierarchy());
    EXPECT_TRUE(mid->activeInHierarchy());
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    auto* go = GameObject::Create("go");
    auto* a = go->AddComponent<Probe>("a");
    go->AddComponent<Probe>("b");
    Scene::Frame(0.1f);
    trace.clear();
    Component::Destroy(a);
    EXPECT_EQ(go->GetComponents<Probe>().size(), 1u) << "a destroyed component is no longer found";
    Scene::Frame(0.1f);
    // The sibling's frame goes on as usual, while a, marked before the frame, gets nothing but its
    // teardown at the end.
    EXPECT_EQ(trace, (Calls{"b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(Lifecycle, NeverAwokenComponentGetsNoOnDestroy) {
    auto* go = GameObject::Create("go");
    go->SetActive(false);
    go->AddComponent<Probe>("p");
    // OnDestroy is the counterpart of Awake. This probe was added to an inactive object and never
    // woke, so destroying it is silent.
    GameObject::Destroy(go);
    Scene::Frame(0.1f);
    EXPECT_TRUE(trace.empty());
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<Probe>("s");
    Scene::Frame(0.1f);
    trace.clear();
    spawner->onUpdate = [](Probe* self) {
        self->onUpdate = nullptr;
        // Order -100 would put the new component ahead of the spawner. It still wakes at once but
        // gets neither Update nor LateUpdate in this frame, as its Start has not run; in the next
        // frame it leads both phases.
        GameObject::Create("new")->AddComponent<OrderedProbe<-100>>("n");
    };
    Scene::Frame(0.1f);
    EXPECT_EQ(trace, (Calls{"s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"}));
    trace.clear();
    Scene::Frame(0.1f);
    EXPECT_EQ(trace, (Calls{"n.Start", "n.Update", "s.Update", "n.LateUpdate", "s.LateUpdate"}));
}

TEST_F(Lifecycle, LoadKeepsDontDestroyOnLoadRoots) {
    auto* kept = GameObject::Create("kept");
    auto* keptChild = GameObject::Create("keptChild", &kept->transform());
    keptChild->AddComponent<Probe>("k");
    GameObject::DontDestroyOnLoad(keptChild);  // marks its root
    GameObject::Create("gone")->AddComponent<Probe>("g");
    trace.clear();

    Scene::Load([] { GameObject::Create("fresh")->AddComponent<Probe>("f"); });
    // The old scene is torn down before the new one wakes. "k" leaves no entry at all: a kept
    // object is neither disabled nor woken again by a load.
    EXPECT_EQ(trace, (Calls{"g.OnDisable", "g.OnDestroy", "f.Awake", "f.OnEnable"}));
    std::vector<std::string> names;
    // Only roots are listed, so keptChild does not appear by itself although it survives beneath
    // "kept".
    for (auto* r : Scene::RootObjects()) names.push_back(r->name);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "fresh"}));
}

TEST_F(Lifecycle, LoadRequestedDuringAFrameRunsAfterItsDestruction) {
    auto* p = GameObject::Create("old")->AddComponent<Probe>("o");
    Scene::Frame(0.1f);
    trace.clear();
    // A load requested inside a frame is held back, so the component that asked for it still gets
    // its LateUpdate. The builder runs after that component is destroyed, and it captures nothing
    // from it.
    p->onUpdate = [](Probe*) { Scene::Load([] { GameObject::Create("new")->AddComponent<Probe>("n"); }); };
    Scene::Frame(0.1f);
    EXPECT_EQ(trace,
              (Calls{"o.Update", "o.LateUpdate", "o.OnDisable", "o.OnDestroy", "n.Awake", "n.OnEnable"}));
}

TEST_F(Lifecycle, FrameRunsItsStepsInOrder) {
    auto* host = GameObject::Create("host")->AddComponent<Probe>("c");
    host->StartCoroutine([]() -> Routine {
        for (;;) {
            co_await NextFrame();
            Trace().push_back("routine");
        }
    }());
    // Registered in a different order from the one they run in, so the trace shows that the phase
    // decides and not the order of registration.
    std::vector<HookId> hooks{
        Scene::AddHook(FramePhase::render, [] { Trace().push_back("render"); }),
        Scene::AddHook(FramePhase::tweens, [] { Trace().push_back("tweens"); }),
        Scene::AddHook(FramePhase::input, [] { Trace().push_back("input"); }),
    };
    auto* doomed = GameObject::Create("doomed")->AddComponent<Probe>("d");
    // Disabling now moves OnDisable out of the compared frame, which leaves d.OnDestroy as the
    // single marker of the destruction step.
    doomed->SetEnabled(false);
    Scene::Frame(0.1f);
    trace.clear();
    Component::Destroy(doomed);
    Scene::Frame(0.1f);
    // Coroutines resume between Update and the tweens, and destruction falls between LateUpdate
    // and render, so destroyed objects are gone before the render hook runs.
    EXPECT_EQ(trace,
              (Calls{"input", "c.Update", "routine", "tweens", "c.LateUpdate", "d.OnDestroy", "render"}));

    for (HookId id : hooks) Scene::RemoveHook(id);
    trace.clear();
    Scene::Frame(0.1f);
    EXPECT_EQ(trace, (Calls{"c.Update", "routine", "c.LateUpdate"}));
}

TEST_F(Lifecycle, ResetDestroysEverythingWithCallbacksButKeepsHooks) {
    GameObject::Create("a")->AddComponent<Probe>("a");
    auto* kept = GameObject::Create("kept");
    GameObject::DontDestroyOnLoad(kept);
    kept->AddComponent<Probe>("k");
    int resets = 0;
    HookId id = Scene::AddHook(FramePhase::reset, [&] { ++resets; });
    Time::timeScale = 3;
    trace.clear();
    Scene::Reset();
    // DontDestroyOnLoad protects against a load, not against Reset. As in a frame, all OnDisable
    // calls come before the first OnDestroy.
    EXPECT_EQ(trace, (Calls{"a.OnDisable", "k.OnDisable", "a.OnDestroy", "k.OnDestroy"}));
    EXPECT_EQ(Scene::objectCount(), 0u);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Time::timeScale, 1.0f);
    // The hook writes to the local counter, so it must not stay registered after the test returns.
    Scene::RemoveHook(id);
}

TEST_F(Lifecycle, LookupsSkipInactiveUnlessAsked) {
    auto* root = GameObject::Create("root");
    auto* hidden = GameObject::Create("hidden", &root->transform());
    hidden->SetActive(false);
    auto* inner = hidden->AddComponent<Probe>("inner");
    auto* visible = GameObject::Create("visible", &root->transform())->AddComponent<Probe>("visible");

    // "hidden" was created first and so precedes "visible" among the children. The flag alone
    // decides whether the search stops at inner or passes over it.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), visible);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), inner);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
    // The search upward starts at the object itself, not at its parent.
    EXPECT_EQ(visible->gameObject()->GetComponentInParent<Probe>(), visible);
    EXPECT_EQ(Scene::FindObjectOfType<Probe>(), visible);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("visible"), visible->gameObject());
}
