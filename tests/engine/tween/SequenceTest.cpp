/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays them. Handles
 * build the timeline first, then the fixture's Run advances frames of dt, and the tests compare
 * values or a list of noted events with the expected times. Adding a tween to a sequence hands its
 * clock to that sequence, so pausing, killing, completing and looping are tested from the outside
 * in. Once a sequence has started, its timeline can no longer be changed.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {

// Times are compared exactly. That works because the tests use binary fractions such as 0.125 and
// 0.25, which add up without rounding.
struct Mark {
    std::string what;
    float at;
    bool operator==(const Mark&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Mark& e) {
    return os << e.what << "@" << e.at;
}

}  // namespace

class SequenceTest : public TweenFixture {
protected:
    std::vector<Mark> events;
    // Makes a callback that notes its name and time. Callbacks run before now is moved on for the
    // frame, so dt is added. The name is captured by value because the parameter is gone when the
    // callback runs.
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back({what, now + dt}); };  // the time reached in that frame
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksFireInTimelineOrder) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    SequenceHandle s = Tween::Sequence();
    s.Append(Tween::To(&a, 1.0f, 0.5f).OnStart(Note("a start")).OnComplete(Note("a done")))
        .Join(Tween::To(&b, 1.0f, 0.25f).OnComplete(Note("b done")))
        .AppendInterval(0.25f)
        .AppendCallback(Note("callback"))
        .Append(Tween::To(&c, 1.0f, 0.5f).SetDelay(0.25f).OnStart(Note("c start")).OnComplete(Note("c done")))
        .InsertCallback(0.125f, Note("inserted"))
        .PrependInterval(0.25f)
        .OnStart(Note("seq start"))
        .OnComplete(Note("seq done"));
    // The first tween takes 0.5 and b runs beside it, the pause brings it to 0.75, and c adds a
    // 0.25 delay and 0.5 of motion, giving 1.5. The prepended 0.25 shifts everything and makes
    // 1.75.
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Run(3.0f);
    // The inserted callback was placed at 0.125 before the shift, so it fires at 0.375. At 1.75
    // the last child completes before the sequence does.
    const std::vector<Mark> expected = {
        {"seq start", dt},  {"a start", 0.25f}, {"inserted", 0.375f}, {"b done", 0.5f},    {"a done", 0.75f},
        {"callback", 1.0f}, {"c start", 1.25f}, {"c done", 1.75f},    {"seq done", 1.75f},
    };
    EXPECT_EQ(events, expected);
    EXPECT_EQ(a + b + c, 3.0f);
}

TEST_F(SequenceTest, StepsOnOnePropertyHandOverInOrderEvenWithinOneFrame) {
    // Reset at once, slide down, hold, slide back: each step starts where the last ended.
    float y = 123.0f;
    bool done = false;
    auto at = [&](float to, float seconds) { return Tween::To(&y, to, seconds).SetEase(Ease::linear); };
    Tween::Sequence()
        .Append(at(0.0f, 0.0f))
        .Append(at(-400.0f, 0.5f))
        .AppendInterval(1.5f)
        .Append(at(0.0f, 0.125f))
        .OnComplete([&] { done = true; });
    Run(dt);
    // The step of no length resets y and uses up no time, so the slide gets the whole first frame.
    EXPECT_FLOAT_EQ(y, -400.0f * dt / 0.5f);
    Run(1.0f);
    EXPECT_EQ(y, -400.0f);
    // Time is now 2.0625. The hold ended at 2.0, so the 0.125 second slide back is half done and y
    // is at -200.
    Run(1.0f + 0.0625f - dt);
    EXPECT_EQ(y, -200.0f);
    EXPECT_FALSE(done);
    Run(0.0625f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_TRUE(done);

    // A single big step runs every child to its end in order.
    float z = 5.0f;
    Tween::Sequence().Append(Tween::To(&z, 1.0f, 0.25f)).Append(Tween::To(&z, 2.0f, 0.25f).SetRelative());
    Scene::Frame(10.0f);
    // The first tween ends at 1 and the relative one adds 2 to that. Had it taken its start when
    // it was made, it would have ended at 5 + 2 = 7.
    EXPECT_EQ(z, 3.0f);
}

// With no length there is nothing to wait for, but completion still comes from a step and not from
// building the sequence.
TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstStep) {
    int done = 0;
    SequenceHandle s = Tween::Sequence().OnComplete([&] { ++done; });
    Run(dt);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EndlessPulseRestartsFromItsStartEveryCycle) {
    GameObject* go = GameObject::Create("pulse");
    Transform& t = go->transform();
    int innerCompletes = 0;
    // One cycle is 0.25 up, 0.25 back and 0.5 at rest, one second in all. The next cycle must
    // start from scale 1 again, or the pulse would drift.
    SequenceHandle s = Tween::Sequence()
                           .Append(Tween::Scale(t, 1.5f, 0.25f)
                                       .SetEase(Ease::linear)
                                       .SetLoops(2, LoopType::yoyo)
                                       .OnComplete([&] { ++innerCompletes; }))
                           .AppendInterval(0.5f)
                           .SetLoops(-1);
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        Run(0.25f);
        ExpectNear(t.localScale, {1.5f, 1.5f, 1.5f});
        Run(0.25f);
        ExpectNear(t.localScale, {1, 1, 1});
        Run(0.5f);
        ExpectNear(t.localScale, {1, 1, 1});
    }
    // The inner tween completes once per cycle, after both of its own loops, and does so again
    // when the sequence restarts it.
    EXPECT_EQ(innerCompletes, 3);
    EXPECT_EQ(s.CompletedLoops(), 3);
    // Endless loops never complete, so only a kill takes the sequence off the active list.
    s.Kill();
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, YoyoSequenceWithEvenLoopsEndsWhereItStarted) {
    float v = 1.0f;
    float w = 0.0f;
    Tween::Sequence()
        .Append(Tween::To(&v, 3.0f, 0.25f))
        .Append(Tween::To(&w, 2.0f, 0.25f))
        .SetLoops(2, LoopType::yoyo);
    Run(0.5f);
    EXPECT_EQ(v, 3.0f);
    EXPECT_EQ(w, 2.0f);
    Run(0.25f);
    EXPECT_EQ(v, 3.0f);  // w undoes first on the way back
    EXPECT_EQ(w, 0.0f);
    // Only 0.25 is left of the way back. The extra time must not start another pass or move the
    // values again.
    Run(0.5f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(w, 0.0f);
}

TEST_F(SequenceTest, KillSkipsTheRestWhileCompleteRunsItToTheEnd) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        // Killing comes before the clear, so anything noted by a kill callback is not carried into
        // the second round.
        Tween::KillAll();
        events.clear();
        float v = 0.0f;
        TweenHandle child = Tween::To(&v, 4.0f, 0.5f);
        SequenceHandle s = Tween::Sequence()
                               .Append(Tween::To(&v, 2.0f, 0.5f))
                               .AppendCallback(Note("callback"))
                               .Append(child)
                               .OnComplete(Note("done"))
                               .OnKill(Note("killed"));
        // This stops halfway through the first tween, before the callback and the child have had
        // their turn.
        Run(0.25f);
        if (complete) {
            s.Complete();
        } else {
            s.Kill();
        }
        EXPECT_FALSE(s.IsActive());
        EXPECT_FALSE(child.IsActive());
        if (complete) {
            // Completing plays the remaining steps in order, so v ends at the child's target, and
            // the kill callback follows the completion callback.
            EXPECT_EQ(v, 4.0f);
            ASSERT_EQ(events.size(), 3u);
            EXPECT_EQ(events[0].what, "callback");
            EXPECT_EQ(events[1].what, "done");
            EXPECT_EQ(events[2].what, "killed");
        } else {
            EXPECT_LT(v, 2.0f);
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].what, "killed");
        }
    }
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    float v = 0.0f;
    TweenHandle child = Tween::To(&v, 1.0f, 0.5f).SetEase(Ease::linear);
    SequenceHandle inner = Tween::Sequence().Append(child);
    SequenceHandle outer = Tween::Sequence().AppendInterval(0.25f).Append(inner);
    // Only the outer sequence counts as active; the inner one and the child are driven by it.
    EXPECT_EQ(Tween::ActiveCount(), 1);
    child.Pause();  // the sequence owns its clock
    Run(0.5f);
    // Of the 0.5 seconds, 0.25 went into the pause at the start, so the child is halfway through
    // its 0.5 seconds in spite of Pause.
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    EXPECT_TRUE(child.IsActive());

    // Once playing, a sequence cannot be changed, and a playing tween cannot be adopted.
    float w = 0.0f;
    TweenHandle late = Tween::To(&w, 1.0f, 0.25f);
    outer.Append(late);
    // The refused tween adds nothing: the length is still 0.25 + 0.5. It goes on by itself and
    // reaches its own target below.
    EXPECT_FLOAT_EQ(outer.Duration(), 0.75f);
    Run(0.25f);
    EXPECT_EQ(w, 1.0f);
    EXPECT_TRUE(Log::Contains(LogLevel::warning, "sequence"));
    Run(0.25f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, TweenOfADestroyedObjectInsideASequenceIsSkipped) {
    GameObject* go = GameObject::Create("fragment");
    float after = 0.0f;
    Tween::Sequence()
        .Append(Tween::MoveLocal(go->transform(), {1, 0, 0}, 0.5f))
        .Append(Tween::To(&after, 1.0f, 0.25f));
    Run(0.25f);
    // The object goes while its move is half done. From here the sequence must not write to its
    // transform, but the time of the later steps still counts.
    GameObject::Destroy(go);
    Run(1.0f);
    EXPECT_EQ(after, 1.0f);  // the rest of the sequence still plays
}
