/*
 * Steps an AnimationState through fixed frames of 1/32 s on a small hand-built skeleton and checks
 * the order and frame of its callbacks, the track times and the bone pose that comes out. The
 * fixture subscribes to the state-wide signals and turns each one into a line of text with the
 * frame number, so a test can compare a whole run with a list. Setting or queueing an entry logs
 * nothing by itself: the callbacks arrive during the next Update, which is why a start shows up at
 * frame 1 and not 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/AnimationState.h"
#include "engine/render/Skeleton.h"

using namespace engine;

namespace {

// Frames of exactly 1/32 s.
constexpr float dt = 1.0f / 32.0f;

// The lengths and event times are whole numbers of 1/32 s frames, so each lands exactly on a
// frame: "hit" at 0.25 s is frame 8. "blink" has no length at all, and "step" has an event on each
// of its two ends, to test what happens where one pass meets the next.
std::shared_ptr<SkeletonData> MakeData() {
    auto d = std::make_shared<SkeletonData>("creature");
    d->AddBone("root");
    d->AddBone("arm", "root", {1, 0});
    d->AddAnimation("idle", 0.5f);
    d->AddAnimation("attack", 0.75f)
        .AddEvent({0.25f, "hit", 0, 0.0f, ""})
        .AddBoneKey("arm", {0.0f, {0, 0}})
        .AddBoneKey("arm", {0.5f, {0, 2}});
    d->AddAnimation("death", 1.0f);
    d->AddAnimation("blink", 0.0f).AddEvent({0.0f, "flash", 0, 0.0f, ""});
    d->AddAnimation("step", 0.25f)
        .AddEvent({0.0f, "foot", 0, 0.0f, ""})
        .AddEvent({0.25f, "land", 0, 0.0f, ""});
    return d;
}

}  // namespace

class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        data = MakeData();
        state = std::make_unique<AnimationState>(data);
        state->onStart.Subscribe([this](TrackEntry& e) { Note("start " + e.animationName()); });
        state->onEnd.Subscribe([this](TrackEntry& e) { Note("end " + e.animationName()); });
        state->onComplete.Subscribe([this](TrackEntry& e) { Note("complete " + e.animationName()); });
        state->onEvent.Subscribe([this](TrackEntry& e, const SkeletonClip::EventKey& k) {
            Note(e.animationName() + ":" + k.name);
        });
    }
    void TearDown() override { Scene::Reset(); }

    // Takes whole frames only. Rounding keeps a time such as 0.5f - dt at 15 frames. The clock
    // moves before Update, so a callback is logged with the frame being played.
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) {
            now += dt;
            state->Update(dt);
        }
    }
    // Because dt is a power of two, the sum in now has no rounding error here and now * 32 is the
    // exact frame count, so the cast cannot drop a frame.
    void Note(const std::string& what) {
        log.push_back(what + " @" + std::to_string(static_cast<int>(now * 32)));
    }

    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> log;
    float now = 0.0f;
};

TEST_F(AnimationStateTest, QueuedAnimationFollowsWhenTheFirstHasPlayedThrough) {
    auto attack = state->SetAnimation(0, "attack", false);
    auto idle = state->AddAnimation(0, "idle", true, 0.0f);
    ASSERT_TRUE(attack && idle);
    EXPECT_EQ(state->GetCurrent(0), attack);
    Run(1.5f);
    // Frame numbers (1/32 s): attack ends at frame 24, idle then loops every 16 frames.
    const std::vector<std::string> expected = {
        "start attack @1", "attack:hit @8",  "complete attack @24",
        "end attack @24",  "start idle @24", "complete idle @40",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(state->GetCurrent(0), idle);
    EXPECT_TRUE(attack->hasEnded());
    // Of the 48 frames run, attack took 24, which leaves 24 / 32 = 0.75 s. Track time keeps
    // growing over loops and does not wrap at idle's 0.5 s.
    EXPECT_NEAR(idle->trackTime, 0.75f, 1e-5f);
}

TEST_F(AnimationStateTest, QueueDelayAndEmptyTrackDelay) {
    state->SetAnimation(0, "attack", false);
    auto late = state->AddAnimation(0, "idle", false, 0.25f);   // 0.25 s after attack has played
    auto later = state->AddAnimation(1, "death", false, 0.5f);  // empty track: after 0.5 s
    // An entry that still waits out its delay on an empty track is already the current one;
    // hasStarted tells the two states apart.
    EXPECT_EQ(state->GetCurrent(1), later);
    Run(0.5f - dt);
    EXPECT_FALSE(later->hasStarted());
    Run(dt);
    EXPECT_TRUE(later->hasStarted());
    EXPECT_EQ(later->trackTime, 0.0f);
    Run(0.5f - dt);
    EXPECT_FALSE(late->hasStarted());
    // Up to here 31 frames have run. The late entry is due at 0.75 + 0.25 = 1 s, frame 32, so
    // these five frames start it with the first and give it four more, 0.125 s. The other track
    // started at frame 16 and reaches 20 / 32 = 0.625 s.
    Run(dt + 0.125f);
    EXPECT_TRUE(late->hasStarted());
    EXPECT_NEAR(late->trackTime, 0.125f, 1e-5f);
    EXPECT_NEAR(later->trackTime, 0.625f, 1e-5f);
}

TEST_F(AnimationStateTest, LoopsCompleteEveryPassAndOneShotsHoldTheirEnd) {
    auto step = state->SetAnimation(0, "step", true);
    auto death = state->SetAnimation(1, "death", false);
    Run(0.75f);
    int completes = 0, foot = 0, land = 0;
    for (const auto& l : log) {
        // rfind with position 0 only matches at the very start, so this adds 1 for a line that
        // begins with the text.
        completes += l.rfind("complete step", 0) == 0;
        foot += l.rfind("step:foot", 0) == 0;
        land += l.rfind("step:land", 0) == 0;
    }
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(foot, 4);  // each pass starts with it, the fourth one at 0.75 s
    EXPECT_EQ(land, 3);  // each pass ends with it
    EXPECT_NEAR(step->AnimationTime(), 0.0f, 1e-5f);
    Run(1.0f);
    EXPECT_TRUE(death->IsComplete());
    EXPECT_EQ(death->AnimationTime(), 1.0f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete death @32"), 1);
    EXPECT_EQ(state->GetCurrent(1), death);  // still there, holding the last pose
}

// A finished entry hands over to the next within the same update, so both blinks run through
// start, event, complete and end in frame 1, and idle starts there too.
TEST_F(AnimationStateTest, ZeroLengthAnimationsCompleteWithoutSpinning) {
    state->SetAnimation(0, "blink", false);
    state->AddAnimation(0, "blink", false, 0.0f);
    state->AddAnimation(0, "idle", true, 0.0f);
    Run(dt);
    const std::vector<std::string> expected = {"start blink @1",    "blink:flash @1", "complete blink @1",
                                               "end blink @1",      "start blink @1", "blink:flash @1",
                                               "complete blink @1", "end blink @1",   "start idle @1"};
    EXPECT_EQ(log, expected);
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
    auto hit = state->SetAnimation(0, "death", false);
    hit->timeScale = 2.0f;
    state->timeScale = 1.5f;
    Run(0.125f);
    // 0.125 s * 2 * 1.5 = 0.375 s. A state scale of 0 then freezes the track, whatever the entry's
    // own scale is.
    EXPECT_NEAR(hit->trackTime, 0.375f, 1e-5f);
    state->timeScale = 0.0f;
    Run(1.0f);
    EXPECT_NEAR(hit->trackTime, 0.375f, 1e-5f);
}

TEST_F(AnimationStateTest, ReplacingAndClearingEndTheCurrentAndDropTheQueue) {
    auto first = state->SetAnimation(0, "attack", false);
    auto queued = state->AddAnimation(0, "idle", true, 0.0f);
    Run(dt);
    auto second = state->SetAnimation(0, "death", false);
    Run(2.0f);
    EXPECT_TRUE(first->hasEnded());
    EXPECT_FALSE(queued->hasStarted());
    EXPECT_EQ(state->GetCurrent(0), second);
    // The replacement was made after frame 1, but the end is reported by the next update, hence
    // frame 2. The count also shows that it is reported just once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "end attack @2"), 1);

    state->ClearTrack(0);
    // The track is empty at once, while the end callback again waits for the following update,
    // frame 66.
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    Run(dt);
    EXPECT_EQ(log.back(), "end death @66");

    // Unknown names change nothing and say so.
    auto keep = state->SetAnimation(0, "idle", true);
    // Names are matched with their case, so "Idle" does not find "idle".
    EXPECT_EQ(state->SetAnimation(0, "Idle", true), nullptr);
    EXPECT_EQ(state->AddAnimation(0, "nope", true, 0.0f), nullptr);
    EXPECT_EQ(state->GetCurrent(0), keep);
    EXPECT_TRUE(Log::Contains(LogLevel::error, "Idle"));
}

TEST_F(AnimationStateTest, EntryCallbacksCanBeAttachedAfterSettingAndMaySetAnimations) {
    auto attack = state->SetAnimation(0, "attack", false);
    std::vector<std::string> mine;
    // Subscribing after SetAnimation misses nothing, since the start is raised by the first
    // Update.
    attack->onStart.Subscribe([&](TrackEntry&) { mine.push_back("start"); });
    attack->onEvent.Subscribe([&](TrackEntry&, const SkeletonClip::EventKey& k) { mine.push_back(k.name); });
    attack->onComplete.Subscribe([&](TrackEntry&) {
        mine.push_back("complete");
        state->SetAnimation(0, "idle", true);  // from inside the update
    });
    attack->onEnd.Subscribe([&](TrackEntry&) { mine.push_back("end"); });
    Run(1.0f);
    EXPECT_EQ(mine, (std::vector<std::string>{"start", "hit", "complete", "end"}));
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "idle");
}

TEST_F(AnimationStateTest, ApplyPosesKeyedBonesOverTheSetupPose) {
    Skeleton skeleton(data);
    state->SetAnimation(0, "attack", false);
    Run(0.25f);
    skeleton.SetToSetupPose();
    state->Apply(skeleton);
    skeleton.UpdateWorldTransform();
    const Bone* arm = skeleton.FindBone("arm");
    ASSERT_NE(arm, nullptr);
    // The key values are offsets from the setup pose: arm sits at (1, 0), and at 0.25 s the keys
    // (0, 0) and (0, 2) blend to (0, 1), which gives (1, 1).
    EXPECT_NEAR(arm->worldX(), 1.0f, 1e-5f);
    EXPECT_NEAR(arm->worldY(), 1.0f, 1e-5f);  // half way to the key at 0.5 s
    Run(0.5f);
    skeleton.SetToSetupPose();
    state->Apply(skeleton);
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(arm->worldY(), 2.0f, 1e-5f);  // held after the last key
}
