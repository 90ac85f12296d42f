/*
 * Checks when coroutines started on a component resume and when their frames are freed. Host
 * supplies the coroutine bodies, which log each step with the frame number, as in "tick@2", so a
 * test can compare exact timing. A Sentinel local inside some bodies counts the coroutine frames
 * still alive, and the fixture checks after every test that the count is back to zero.
 */
#include "CoreFixture.h"

using namespace engine;

namespace {

// Counts live instances so a test can see that a coroutine frame was freed.
struct Sentinel {
    static inline int alive = 0;
    Sentinel() { ++alive; }
    // A copy would be destroyed without having been counted, and the total would drift below the
    // truth.
    Sentinel(const Sentinel&) = delete;
    ~Sentinel() { --alive; }
};

class Host : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    Routine Wait(float seconds) {
        co_await WaitForSeconds(seconds);
        Mark("waited");
    }
    Routine Frames(int n) {
        Sentinel s;
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            Mark("tick");
        }
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        Mark("until");
    }
    Routine Child() {
        Mark("child begins");
        co_await NextFrame();
        co_await NextFrame();
        Mark("child ends");
    }
    Routine Parent() {
        Sentinel s;
        Mark("parent begins");
        // The child starts at once, and the parent continues in the same frame in which the child
        // ends.
        co_await Child();
        Mark("parent resumes");
        co_await NextFrame();
        Mark("parent ends");
    }
    Routine Forever() {
        Sentinel s;
        for (;;) {
            co_await NextFrame();
            Mark("tick");
        }
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine StopsItself() {
        Sentinel s;
        co_await NextFrame();
        // A coroutine cannot be freed while it is running, so the body goes on to its next
        // co_await and ends there.
        StopAllCoroutines();
        Mark("still runs to its next suspension");
        co_await NextFrame();
        Mark("never");
    }
    Routine DestroysHost() {
        Sentinel s;
        co_await NextFrame();
        Destroy(gameObject());
        co_await NextFrame();
        Mark("never");
    }

    void Mark(const std::string& what) {
        log.push_back(what + "@" + std::to_string(Time::frameCount()));
        Trace().push_back(log.back());  // outlives the host
    }
};

class RoutineTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The counter is static, so a leak in one test would otherwise fail the tests after it
        // too.
        Sentinel::alive = 0;
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override {
        CoreTest::TearDown();
        // Read after the base teardown: a routine that a test leaves suspended must have been
        // freed by then.
        EXPECT_EQ(Sentinel::alive, 0) << "a coroutine frame was not destroyed";
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFirstFrameReachingTheDuration) {
    struct Case {
        float seconds, dt, timeScale;
        int frame;
    };
    // At 0.1 per frame, 0.25 s is not reached after two frames (0.2), so it ends on the third. A
    // zero wait still takes one frame. Sixty steps of 1/60 must count as a full second despite
    // float rounding. At scale 0.5 each frame adds only 0.05, so 0.5 s takes ten.
    for (Case c : {Case{0.5f, 0.1f, 1, 5}, Case{0.25f, 0.1f, 1, 3}, Case{0, 0.1f, 1, 1},
                   Case{1, 1 / 60.0f, 1, 60}, Case{0.5f, 0.1f, 0.5f, 10}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << "s at dt " << c.dt << " scale " << c.timeScale);
        Scene::Reset();
        host = GameObject::Create("host")->AddComponent<Host>();
        Time::timeScale = c.timeScale;
        host->StartCoroutine(host->Wait(c.seconds));
        for (int i = 0; i < c.frame - 1; ++i) Scene::Frame(c.dt);
        EXPECT_TRUE(host->log.empty());
        Scene::Frame(c.dt);
        // The expected number restarts with every case, so Reset must also set the frame count
        // back.
        EXPECT_EQ(host->log, (std::vector<std::string>{"waited@" + std::to_string(c.frame)}));
    }
}

TEST_F(RoutineTest, StartRunsToFirstSuspensionAndNextFrameWaitsOneFrame) {
    auto h = host->StartCoroutine(host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent begins@0", "child begins@0"}));
    EXPECT_TRUE(h.running());
    Frames(3);
    // The child waits twice and ends in frame 2, where the parent resumes at once; the parent's
    // own wait then ends in frame 3.
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent begins@0", "child begins@0", "child ends@2",
                                                   "parent resumes@2", "parent ends@3"}));
    EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, RoutineStartedDuringUpdateDoesNotResumeInThatFrame) {
    struct Starter : Component {
        Host* target = nullptr;
        void Update() override {
            // Coroutines are resumed after Update in the same frame, so without a guard this one
            // would tick in frame 1 instead of frame 2.
            if (Time::frameCount() == 1) target->StartCoroutine(target->Frames(1));
        }
    };
    GameObject::Create("starter")->AddComponent<Starter>()->target = host;
    Scene::Frame(0.1f);
    EXPECT_TRUE(host->log.empty());
    Scene::Frame(0.1f);
    EXPECT_EQ(host->log, (std::vector<std::string>{"tick@2"}));
}

TEST_F(RoutineTest, WaitUntilIsCheckedOncePerFrame) {
    host->StartCoroutine(host->Until());
    Frames(3);
    EXPECT_TRUE(host->log.empty());
    host->flag = true;
    Scene::Frame(0.1f);
    EXPECT_EQ(host->log, (std::vector<std::string>{"until@4"}));
}

TEST_F(RoutineTest, RealtimeWaitFollowsTheClockNotTimeScale) {
    double now = 0;
    Time::SetClock([&] { return now; });
    Time::timeScale = 0;
    // The host is passed as a parameter, which is copied into the coroutine frame. A capture would
    // live in the closure, a temporary that is gone when this statement ends.
    host->StartCoroutine([](Host* h) -> Routine {
        co_await WaitForSecondsRealtime(1);
        h->Mark("real");
    }(host));
    now = 0.9;
    Scene::Frame(0.1f);
    EXPECT_TRUE(host->log.empty());
    now = 1.0;
    Scene::Frame(0.1f);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real@2"}));
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    // The unscaled delta is the value given to Frame; it follows neither timeScale nor the
    // replaced clock.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
}

TEST_F(RoutineTest, StopByHandleFreesTheFrameAndLeavesOthers) {
    auto a = host->StartCoroutine(host->Forever());
    auto b = host->StartCoroutine(host->Parent());
    Scene::Frame(0.1f);
    host->StopCoroutine(b);
    EXPECT_FALSE(b.running());
    EXPECT_TRUE(a.running());
    // Parent was stopped while waiting inside Child, and its Sentinel is gone too, so only the one
    // in Forever remains.
    EXPECT_EQ(Sentinel::alive, 1);
    host->log.clear();
    Frames(3);
    EXPECT_EQ(host->log.size(), 3u);
    host->StopAllCoroutines();
    EXPECT_EQ(Sentinel::alive, 0);
}

TEST_F(RoutineTest, HostLifetimeStopsRoutinesButDisablingDoesNot) {
    host->StartCoroutine(host->Forever());
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(host->log.size(), 2u) << "a disabled host keeps its routines";

    host->SetEnabled(true);
    host->gameObject()->SetActive(false);
    EXPECT_EQ(Sentinel::alive, 0) << "deactivation stops them";
    host->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(host->log.size(), 2u) << "and they do not come back";

    host->StartCoroutine(host->Forever());
    // The host is destroyed through its parent, which shows that the stop also reaches children of
    // the destroyed object.
    auto* parent = GameObject::Create("parent");
    host->transform().SetParent(&parent->transform());
    struct Killer : Component {
        GameObject* victim = nullptr;
        void Update() override { GameObject::Destroy(victim); }
    };
    GameObject::Create("killer")->AddComponent<Killer>()->victim = parent;
    trace.clear();
    Scene::Frame(0.1f);
    // The trace is checked because the host's own log is gone together with the host.
    EXPECT_TRUE(trace.empty()) << "a host destroyed during Update is not resumed in that frame";
    EXPECT_EQ(Sentinel::alive, 0);
}

TEST_F(RoutineTest, RoutineCanStopItselfOrDestroyItsHost) {
    host->StartCoroutine(host->StopsItself());
    Frames(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"still runs to its next suspension@1"}));
    EXPECT_EQ(Sentinel::alive, 0);

    host->StartCoroutine(host->DestroysHost());
    Frames(3);
    EXPECT_EQ(Sentinel::alive, 0);
    EXPECT_EQ(Scene::objectCount(), 0u);
}

TEST_F(RoutineTest, ExceptionsAreLoggedAndEndTheRoutine) {
    Log::SetSink([](LogLevel, const std::string&) {});
    // The exception starts in an awaited child, so it has to pass through the outer routine before
    // it is logged.
    auto h = host->StartCoroutine([](Host* self) -> Routine { co_await self->Throws(); }(host));
    Frames(2);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(Log::Contains(LogLevel::error, "boom"));
}

TEST_F(RoutineTest, InactiveHostCannotStartRoutines) {
    Log::SetSink([](LogLevel, const std::string&) {});
    host->gameObject()->SetActive(false);
    auto h = host->StartCoroutine(host->Frames(1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(Log::Contains(LogLevel::warning, "host"));
    // The refused routine must not leave its coroutine frame behind.
    EXPECT_EQ(Sentinel::alive, 0);
}

TEST_F(RoutineTest, ResetFreesSuspendedRoutines) {
    // Left suspended inside its child, so Reset has to free a nested pair as well as a plain loop.
    host->StartCoroutine(host->Parent());
    host->StartCoroutine(host->Forever());
    Scene::Reset();
    EXPECT_EQ(Sentinel::alive, 0);
}

}  // namespace
