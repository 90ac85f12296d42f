/*
 * Drives tweens through simulated frames and checks values, callback order and lifetime. A test
 * builds a tween by chaining setters on its handle, advances time with Run, then reads the tweened
 * variable and the handle. Callbacks capture test locals by reference and record what happened in
 * a log or counter. The first group tweens plain variables; the second ties tweens to objects and
 * transforms, where destroying the object must also end the tween. Exact comparisons rely on
 * durations and pauses being multiples of the frame step.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

using TweenBasics = TweenFixture;

TEST_F(TweenBasics, ReachesTheEndExactlyAfterDelayAndDurationWithCallbacksInOrder) {
    float v = 2.0f;
    std::vector<std::string> log;
    float startedAt = -1.0f;
    TweenHandle h = Tween::To(&v, 10.0f, 1.0f)
                        .SetEase(Ease::linear)
                        .SetDelay(0.5f)
                        .OnStart([&] {
                            startedAt = now;
                            log.push_back("start");
                        })
                        .OnComplete([&] { log.push_back("complete"); })
                        .OnKill([&] { log.push_back("kill"); });
    // 15 of the 16 delay frames, one short of the start.
    Run(0.5f - dt);
    EXPECT_TRUE(log.empty());  // still in the delay
    Run(dt);
    // The frame that ends the delay fires OnStart but leaves no time over for the tween, so the
    // value has not moved yet.
    EXPECT_EQ(v, 2.0f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    Run(0.5f);
    // Halfway on a linear ease: 2 + (10 - 2) * 0.5 = 6.
    EXPECT_NEAR(v, 6.0f, 1e-5f);
    EXPECT_EQ(startedAt, 0.5f - dt);  // began in the frame that used up the delay
    Run(0.5f);
    EXPECT_EQ(v, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    // Finishing also kills the tween, so the handle goes dead and the active count returns to zero
    // without an explicit Kill.
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenBasics, DeadHandlesAreHarmless) {
    TweenHandle empty;
    EXPECT_FALSE(empty.IsActive());
    // Setters on a handle that was never bound must still return something chainable, and must
    // drop the callback; FAIL would report it if it ever ran.
    empty.SetEase(Ease::inQuad).SetLoops(3).OnComplete([] { FAIL(); });
    empty.Kill();
    empty.Complete();

    float v = 0.0f;
    int completions = 0;
    TweenHandle h = Tween::To(&v, 1.0f, 0.25f).OnComplete([&] { ++completions; });
    Run(0.5f);
    ASSERT_FALSE(h.IsActive());
    // The tween ended after 0.25 s, so the handle is stale. A callback accepted here would add 10
    // and turn the final count of 1 into 11.
    h.SetDelay(1.0f).OnComplete([&] { completions += 10; }).Complete();
    h.Kill(true);
    Run(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenBasics, KillStopsWithoutCompletingAndCompleteJumpsToTheEnd) {
    // Each case stops the same tween halfway, where the linear value is 5. A plain Kill leaves it
    // there; the two completing forms jump to 10 and log "complete" before "kill".
    struct Case {
        const char* name;
        int action;  // 0 Kill(), 1 Complete(), 2 Kill(true)
        float expected;
        bool completes;
    };
    for (const Case& c : {Case{"kill", 0, 5.0f, false}, Case{"complete", 1, 10.0f, true},
                          Case{"kill completing", 2, 10.0f, true}}) {
        SCOPED_TRACE(c.name);
        Tween::KillAll();
        float v = 0.0f;
        std::vector<std::string> log;
        // The lambdas refer to locals of this iteration, so the tween must be dead before the loop
        // body ends.
        TweenHandle h = Tween::To(&v, 10.0f, 1.0f)
                            .SetEase(Ease::linear)
                            .OnComplete([&] { log.push_back("complete"); })
                            .OnKill([&] { log.push_back("kill"); });
        Run(0.5f);
        if (c.action == 0) h.Kill();
        if (c.action == 1) h.Complete();
        if (c.action == 2) h.Kill(true);
        EXPECT_FLOAT_EQ(v, c.expected);
        EXPECT_FALSE(h.IsActive());
        const std::vector<std::string> expected =
            c.completes ? std::vector<std::string>{"complete", "kill"} : std::vector<std::string>{"kill"};
        EXPECT_EQ(log, expected);
        Run(1.0f);
        EXPECT_FLOAT_EQ(v, c.expected);  // nothing moves afterwards
    }
}

TEST_F(TweenBasics, LoopTypesEndWhereTheyShould) {
    struct Case {
        int loops;
        LoopType type;
        float expected;
        int steps;
    };
    // The start is 2 and the goal 10. Yoyo ends at the start after an even number of loops and at
    // the goal after an odd one. Incremental adds the distance again per loop: 2 + 3 * 8 = 26.
    // Zero loops plays once, hence one step.
    const Case cases[] = {
        {2, LoopType::restart, 10.0f, 2},     {2, LoopType::yoyo, 2.0f, 2},
        {4, LoopType::yoyo, 2.0f, 4},         {3, LoopType::yoyo, 10.0f, 3},
        {3, LoopType::incremental, 26.0f, 3}, {0, LoopType::restart, 10.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + " loops of type " + std::to_string(static_cast<int>(c.type)));
        Tween::KillAll();
        float v = 2.0f;
        int steps = 0;
        Tween::To(&v, 10.0f, 0.5f).SetEase(Ease::outCubic).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++steps;
        });
        // Half of the first loop, which yoyo still plays forwards, so the value must already be
        // above its start.
        Run(0.25f);
        if (c.type == LoopType::yoyo) {
            EXPECT_GT(v, 2.0f);
        }
        // Together with the 0.25 s above this runs 0.5 s past the last loop, enough for a surplus
        // step or a late change of the value to show up.
        Run(0.5f * static_cast<float>(c.loops < 1 ? 1 : c.loops) + 0.25f);
        EXPECT_FLOAT_EQ(v, c.expected);
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(TweenBasics, YoyoPlaysTheSecondHalfBackwards) {
    float v = 0.0f;
    Tween::To(&v, 1.0f, 0.5f).SetEase(Ease::linear).SetLoops(2, LoopType::yoyo);
    // One full loop and half of the second: the value went 0 to 1 and is halfway back.
    Run(0.75f);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
}

TEST_F(TweenBasics, EndlessLoopsRunUntilCompletedWhichEndsTheCurrentLoop) {
    float v = 0.0f;
    int completes = 0;
    TweenHandle h =
        Tween::To(&v, 1.0f, 0.5f).SetEase(Ease::linear).SetLoops(-1, LoopType::yoyo).OnComplete([&] {
            ++completes;
        });
    // 20.25 s is 40.5 loops of 0.5 s, so 40 are finished and the next is half done. Loops count
    // from 0, which makes the even ones run forwards.
    Run(20.25f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(h.CompletedLoops(), 40);
    h.Complete();  // loop 40 runs forwards: it ends at the end value
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenBasics, ScaledAndUnscaledTime) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tween::To(&scaled, 1.0f, 1.0f).SetEase(Ease::linear);
    Tween::To(&unscaled, 1.0f, 1.0f).SetEase(Ease::linear).SetUnscaledTime();
    Time::timeScale = 0.5f;
    // One second of frames advances the scaled tween by 0.5 s and the unscaled one by its whole
    // duration.
    Run(1.0f);
    EXPECT_NEAR(scaled, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    Time::timeScale = 0.0f;
    Run(1.0f);
    EXPECT_NEAR(scaled, 0.5f, 1e-5f);  // paused game, paused tween
}

TEST_F(TweenBasics, RelativeSnappingAndPause) {
    float v = 3.0f;
    // Relative makes 2 an offset, so the goal is 3 + 2 = 5. Snapping rounds what is written to the
    // variable.
    TweenHandle h = Tween::To(&v, 2.0f, 1.0f).SetEase(Ease::linear).SetRelative().SetSnapping();
    Run(0.25f);
    EXPECT_EQ(v, 4.0f);  // 3.5 rounds to the even 4
    h.Pause();
    Run(0.5f);
    EXPECT_EQ(v, 4.0f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    // 0.25 s before the pause and 0.75 s after it fill the duration exactly, so 5 is reached only
    // if the paused half second did not count.
    Run(0.75f);
    EXPECT_EQ(v, 5.0f);
}

TEST_F(TweenBasics, CallbacksMayKillTheirOwnTweenOrStartNewOnes) {
    float a = 0.0f;
    float b = 0.0f;
    TweenHandle self;
    // The lambda holds self by reference because the handle is assigned after the lambda is made.
    // No frame runs in between, so the first update sees the real handle.
    self = Tween::To(&a, 1.0f, 1.0f).SetEase(Ease::linear).OnUpdate([&] {
        if (a >= 0.25f) self.Kill();
    });
    // Adds a tween while the tweens are being updated. It starts from the 1 that b has just
    // reached and has ample time to bring it back to 0.
    Tween::To(&b, 1.0f, 0.25f).OnComplete([&] { Tween::To(&b, 0.0f, 0.25f).SetEase(Ease::linear); });
    Run(1.0f);
    // Eight frames of 1/32 s give exactly 0.25, so the kill happens in that frame and no later
    // value is written.
    EXPECT_EQ(a, 0.25f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenBasics, FadeMovesOnlyTheAlphaAndColourTweensBlend) {
    Color c{0.2f, 0.4f, 0.6f, 1.0f};
    Tween::Fade(&c, 0.0f, 0.5f).SetEase(Ease::linear);
    Run(0.25f);
    EXPECT_EQ(c.r, 0.2f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    Color d = Color::black();
    // Tweens through a getter and a setter instead of a pointer; halfway from black to white every
    // blended channel is near 0.5.
    Tween::To([&] { return d; }, [&](Color x) { d = x; }, Color::white(), 0.5f).SetEase(Ease::linear);
    Run(0.25f);
    EXPECT_NEAR(d.g, 0.5f, 1e-5f);
    Run(0.25f);
    EXPECT_EQ(d, Color::white());
    EXPECT_EQ(c.a, 0.0f);
}

TEST_F(TweenBasics, CustomCurveDrivesTheValue) {
    float v = 0.0f;
    // A step instead of a smooth ease: time 0.25 maps to 0 and time 0.75 to 1, so the value jumps
    // from 0 to 8 without passing between.
    Tween::To(&v, 8.0f, 1.0f).SetEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    Run(0.25f);
    EXPECT_EQ(v, 0.0f);
    Run(0.5f);
    EXPECT_EQ(v, 8.0f);
}

// ---- objects ----

using TweenTargets = TweenFixture;

TEST_F(TweenTargets, MovesScalesAndRotatesTransformsInTheirSpaces) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    GameObject* go = GameObject::Create("child", &parent->transform());
    Transform& t = go->transform();
    // Move takes a world position. With the parent at x = 10, world (12, 4) becomes local (2, 4).
    Tween::Move(t, {12, 4, 0}, 0.5f);
    Tween::Scale(t, 3.0f, 0.5f);
    Tween::Rotate(t, {0, 0, 90}, 0.5f);
    Run(0.5f);
    ExpectNear(t.position(), {12, 4, 0});
    ExpectNear(t.localPosition, {2, 4, 0});
    ExpectNear(t.localScale, {3, 3, 3});
    ExpectNear(t.localEulerAngles, {0, 0, 90});
    Tween::MoveLocalY(t, -1.0f, 0.25f);
    Run(0.25f);
    ExpectNear(t.localPosition, {2, -1, 0});
}

TEST_F(TweenTargets, KillAllByTargetOrObjectLeavesOthersRunning) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int completes = 0;
    Tween::MoveLocal(a->transform(), {1, 0, 0}, 1.0f);
    Tween::Scale(a->transform(), 2.0f, 1.0f).OnComplete([&] { ++completes; });
    float loose = 0.0f;
    // Tweens a local float but ties its life to the object. KillAll on the transform does not
    // count it; KillAll on the object does.
    Tween::To(&loose, 1.0f, 1.0f).SetLink(a);
    TweenHandle other = Tween::MoveLocal(b->transform(), {1, 0, 0}, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(&a->transform()));
    EXPECT_EQ(Tween::KillAll(&a->transform()), 2);
    EXPECT_EQ(Tween::KillAll(a), 1);  // the one linked to the object
    EXPECT_FALSE(Tween::IsTweening(&a->transform()));
    Run(1.0f);
    EXPECT_EQ(completes, 0);
    // The tweens were killed before any frame ran, so the object never left its start.
    ExpectNear(a->transform().localPosition, {0, 0, 0});
    EXPECT_FALSE(other.IsActive());
    ExpectNear(b->transform().localPosition, {1, 0, 0});

    Tween::Scale(b->transform(), 5.0f, 1.0f).OnComplete([&] { ++completes; });
    // Completes at once, without a frame: the scale is final and the callback has run when the
    // call returns.
    EXPECT_EQ(Tween::CompleteAll(&b->transform()), 1);
    EXPECT_EQ(completes, 1);
    ExpectNear(b->transform().localScale, {5, 5, 5});
}

TEST_F(TweenTargets, TweenOnADestroyedObjectStopsWithoutTouchingIt) {
    // Destroyed during the frame (before tweens run), destroyed between frames, and the whole
    // scene reset: in every case the setter is never called again and nothing is left.
    for (int when = 0; when < 3; ++when) {
        SCOPED_TRACE(when);
        Tween::KillAll();
        GameObject* go = GameObject::Create("target");
        float* owned = new float(0.0f);  // stands for state that dies with the object
        int sets = 0;
        std::vector<std::string> log;
        // The setter writes through a raw pointer that is deleted below, so the tween has to be
        // gone by then.
        TweenHandle h = Tween::To([owned] { return *owned; },
                                  [owned, &sets](float v) {
                                      *owned = v;
                                      ++sets;
                                  },
                                  1.0f, 1.0f)
                            .SetLink(go)
                            .OnComplete([&] { log.push_back("complete"); })
                            .OnKill([&] { log.push_back("kill"); });
        TweenHandle move = Tween::MoveLocal(go->transform(), {5, 0, 0}, 1.0f);
        Run(0.25f);
        // Taken before the object goes away; the count must still be the same after another second
        // of frames.
        const int setsBefore = sets;
        ASSERT_GT(setsBefore, 0);
        if (when == 0) {
            GameObject::Destroy(go);
            Run(dt);
        } else if (when == 1) {
            GameObject::Destroy(go);
            Run(dt);  // freed at the end of this frame
        } else {
            Scene::Reset();
        }
        delete owned;
        Run(1.0f);
        EXPECT_EQ(sets, setsBefore);
        EXPECT_FALSE(h.IsActive());
        EXPECT_FALSE(move.IsActive());
        EXPECT_TRUE(log.empty());  // died quietly: its callbacks could reach the object
        EXPECT_EQ(Tween::ActiveCount(), 0);
    }
}

TEST_F(TweenTargets, TweenMadeForAnAlreadyDestroyedObjectNeverRuns) {
    GameObject* go = GameObject::Create("gone");
    GameObject::Destroy(go);
    // Destroy only queues the object until a frame runs, so its transform can still be reached to
    // make the tween.
    TweenHandle h = Tween::MoveLocal(go->transform(), {1, 0, 0}, 0.5f);
    Run(1.0f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTargets, DelayedCallFiresOnceAfterItsDelay) {
    int calls = 0;
    float at = -1.0f;
    Tween::DelayedCall(0.5f, [&] {
        ++calls;
        at = now;
    });
    // Four times the delay, so a call that repeated would be counted again.
    Run(2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(at, 0.5f - dt);
}
