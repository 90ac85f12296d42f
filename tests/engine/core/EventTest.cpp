/*
 * Tests how events behave when their subscriber list changes, above all while a raise is running.
 * Handlers append their name and argument to calls, so the expected vectors show both who was
 * called and in which order.
 */
#include "CoreFixture.h"

using namespace engine;

class EventTest : public CoreTest {
protected:
    Event<int> ev;
    std::vector<std::string> calls;
    std::function<void(int)> Rec(std::string name) {
        return [this, name](int v) { calls.push_back(name + std::to_string(v)); };
    }
};

TEST_F(EventTest, RaisesInSubscriptionOrderAndUnsubscribes) {
    ev.Subscribe(Rec("a"));
    auto b = ev.Subscribe(Rec("b"));
    ev.Subscribe(Rec("c"));
    ev.Invoke(1);
    EXPECT_TRUE(ev.Unsubscribe(b));
    EXPECT_FALSE(ev.Unsubscribe(b));
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_EQ(ev.Count(), 2u);
}

TEST_F(EventTest, SubscribingDuringARaiseWaitsForTheNextRaise) {
    ev.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        if (v == 1) ev.Subscribe(Rec("late"));
    });
    ev.Invoke(1);
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "late2"}));
}

// In the first raise "first" removes "later" before its turn and "self" removes itself while
// running, yet "last" is still reached. The second raise finds only "first" and "last".
TEST_F(EventTest, UnsubscribingDuringARaiseTakesEffectAtOnce) {
    SubscriptionId self = 0, later = 0;
    ev.Subscribe([&](int) {
        calls.push_back("first");
        ev.Unsubscribe(later);
    });
    self = ev.Subscribe([&](int) {
        calls.push_back("self");
        ev.Unsubscribe(self);
    });
    later = ev.Subscribe(Rec("later"));
    ev.Subscribe(Rec("last"));
    ev.Invoke(1);
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "last1", "first", "last2"}));
    EXPECT_EQ(ev.Count(), 2u);
}

// The nested raise of 2 runs to its end inside the first handler, so it still reaches "never".
// Only then does the second handler get 1 and clear the event, which keeps "never" from seeing 1.
TEST_F(EventTest, NestedRaiseAndClearDuringRaise) {
    ev.Subscribe([&](int v) {
        calls.push_back("outer" + std::to_string(v));
        if (v == 1) ev.Invoke(2);
    });
    ev.Subscribe([&](int v) {
        calls.push_back("inner" + std::to_string(v));
        if (v == 1) ev.Clear();
    });
    ev.Subscribe(Rec("never"));
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "outer2", "inner2", "never2", "inner1"}));
    EXPECT_EQ(ev.Count(), 0u);
}

TEST_F(EventTest, SubscriptionsUnsubscribeWhenTheyGo) {
    static Event<> OnPing;
    int hits = 0;
    {
        Subscriptions subs;
        subs.Add(OnPing, [&] { ++hits; });
        subs.Add(ev, [&](int v) { hits += v; });
        OnPing.Invoke();
        ev.Invoke(10);
    }
    OnPing.Invoke();
    ev.Invoke(10);
    EXPECT_EQ(hits, 11);
    EXPECT_EQ(OnPing.Count() + ev.Count(), 0u);
}

TEST_F(EventTest, ResetDropsAllSubscribers) {
    ev.Subscribe(Rec("a"));
    Scene::Reset();
    ev.Invoke(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventTest, SubscriptionsDropOneByItsKeyEvenDuringARaise) {
    Subscriptions subs;
    SubscriptionId later = 0;
    subs.Add(ev, [&](int v) {
        calls.push_back("first" + std::to_string(v));
        // Drop also sets the caller's key to 0, which makes the repeated Drop below harmless.
        subs.Drop(later);
    });
    later = subs.Add(ev, Rec("later"));
    SubscriptionId kept = subs.Add(ev, Rec("kept"));
    ev.Invoke(1);
    EXPECT_EQ(later, 0u);
    subs.Drop(later);  // already gone: nothing else is touched
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "kept1", "first2", "kept2"}));
    subs.Drop(kept);
    // The one left is "first", whose key was not kept; Clear removes it.
    EXPECT_EQ(ev.Count(), 1u);
    subs.Clear();
    EXPECT_EQ(ev.Count(), 0u);
}

namespace {
class Owner {
public:
    static inline OwnedEvent<Owner, int> OnChanged;
    static void Change(int v) { OnChanged.Invoke(v); }
};
// A call that is not accessible makes the requirement false instead of a compile error, so the
// test can assert that outsiders cannot raise the event.
template <class E>
concept Raisable = requires(E& e) {
    e.Invoke(1);
};
template <class E>
concept Subscribable = requires(E& e) {
    e.Subscribe(nullptr);
};
}  // namespace

TEST_F(EventTest, OnlyTheOwnerRaisesAnOwnedEvent) {
    static_assert(!Raisable<OwnedEvent<Owner, int>>, "raised from outside its owner");
    static_assert(Subscribable<OwnedEvent<Owner, int>> && Raisable<Event<int>>);
    Subscriptions subs;
    subs.Add(Owner::OnChanged, Rec("a"));
    Owner::OnChanged.Subscribe(Rec("b"));
    // The raise goes through a member of Owner, which has the access that the test lacks.
    Owner::Change(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3"}));
    Scene::Reset();  // owned events are cleared with the rest
    Owner::Change(4);
    EXPECT_EQ(calls.size(), 2u);
}
