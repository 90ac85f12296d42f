/*
 * Checks how a rewarded advertisement is timed, answered and recorded. AdScreen is driven directly
 * as a small state machine, while ZTMediation is tested through two kinds of backend: a timed
 * screen and a script of prepared answers. A request goes from ShowRewarded to the backend,
 * Scene::Frame moves it along, and the callback receives true or false. The backend and the
 * request list are static, so the fixture resets the scene before a test and removes the backend
 * after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/AdScreen.h"
#include "engine/services/AdScreenBackend.h"
#include "engine/services/ScriptedRewardedBackend.h"
#include "engine/services/ZTMediation.h"

namespace {

using engine::AdScreen;
using engine::ZTMediation;
using Status = ZTMediation::RequestStatus;

TEST(AdScreen, RewardOnlyWhenRunToTheEnd) {
    struct Case {
        const char* name;
        std::vector<float> steps;  // advance by each; a negative step presses close instead
        AdScreen::State state;
    };
    // The advertisement lasts 5 seconds. 2.5 + 2.5 reaches that exactly and completes, while 4.99
    // leaves it showing; a close counts only before the end.
    const Case cases[] = {
        {"exactly the duration", {2.5f, 2.5f}, AdScreen::State::completed},
        {"one long frame", {60}, AdScreen::State::completed},
        {"just short", {4.99f}, AdScreen::State::showing},
        {"closed at once", {-1}, AdScreen::State::closedEarly},
        {"closed just before the end", {4.99f, -1, 1}, AdScreen::State::closedEarly},
        {"close after the end changes nothing", {5, -1}, AdScreen::State::completed},
        {"no time passes on a zero or negative frame", {0, 4.99f}, AdScreen::State::showing},
    };
    for (const Case& c : cases) {
        AdScreen ad(5);
        ad.Begin();
        // Zero goes to Advance, so only a value below zero presses close.
        for (float s : c.steps) s < 0 ? ad.Close() : ad.Advance(s);
        EXPECT_EQ(ad.state(), c.state) << c.name;
        EXPECT_EQ(ad.watchedToEnd(), c.state == AdScreen::State::completed) << c.name;
        // Elapsed time is held at the duration: the single 60 second frame may not report more
        // than 5.
        EXPECT_LE(ad.elapsed(), ad.duration()) << c.name;
    }
    // Begin starts over after an early close, with no time carried from the first showing.
    AdScreen again(5);
    again.Begin();
    again.Close();
    again.Begin();
    EXPECT_TRUE(again.showing());
    EXPECT_EQ(again.elapsed(), 0);
}

class MediationTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::Reset(); }
    void TearDown() override { ZTMediation::SetBackend(nullptr); }

    // Each answer the callbacks got, in order.
    std::vector<bool> answers;
    // The callback writes into this fixture, so it must not run after the test has ended; TearDown
    // removes the backend that could still hold a pending request.
    std::function<void(bool)> Collect() {
        return [this](bool watched) { answers.push_back(watched); };
    }
};

// Opens and closes are seen by the window through these hooks.
class RecordingScreen : public engine::AdScreenBackend {
public:
    using AdScreenBackend::AdScreenBackend;
    // An advertisement should raise both counts by one, whether it runs out or is closed early.
    int opened = 0, closed = 0;

protected:
    void OnOpened() override { ++opened; }
    void OnClosed() override { ++closed; }
};

TEST_F(MediationTest, AdScreenAnswersThroughTheFrame) {
    auto screen = std::make_shared<RecordingScreen>(3.0f);
    ZTMediation::SetBackend(screen);

    ZTMediation::ShowRewarded(Collect(), "default");
    EXPECT_TRUE(screen->showing());
    EXPECT_EQ(screen->placement(), "default");
    for (int i = 0; i < 2; ++i) engine::Scene::Frame(1.0f);
    EXPECT_TRUE(answers.empty()) << "two of three seconds";
    // The third second reaches the 3 second duration, and the answer arrives within this frame.
    engine::Scene::Frame(1.0f);
    EXPECT_EQ(answers, std::vector<bool>{true});

    ZTMediation::ShowRewarded(Collect(), "default");
    // 2.9 of 3 seconds is still too early, so the close press must give false. The answer is read
    // only after one more frame.
    engine::Scene::Frame(2.9f);
    screen->CloseButtonPressed();
    engine::Scene::Frame(1.0f);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(screen->opened, 2);
    EXPECT_EQ(screen->closed, 2);

    // Frames after the end must not repeat an answer or add a request.
    for (int i = 0; i < 10; ++i) engine::Scene::Frame(1.0f);
    EXPECT_EQ(answers.size(), 2u) << "each callback runs once";
    ASSERT_EQ(ZTMediation::RecentRequests().size(), 2u);
    EXPECT_EQ(ZTMediation::RecentRequests()[0].status, Status::watched);
    EXPECT_EQ(ZTMediation::RecentRequests()[1].status, Status::notWatched);
}

TEST_F(MediationTest, AdsRunOnRealTimeEvenWhenTheGameIsPaused) {
    ZTMediation::SetBackend(std::make_shared<engine::AdScreenBackend>(1.0f));
    // With a time scale of 0 the scaled game time stands still, so the advertisement can finish
    // only if it counts the unscaled frame time.
    engine::Time::timeScale = 0;
    ZTMediation::ShowRewarded(Collect(), "default");
    engine::Scene::Frame(1.0f);
    // The scale is static and is restored before the check, so a failure here cannot leave later
    // tests frozen.
    engine::Time::timeScale = 1;
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(MediationTest, ScriptedAnswersAtOnceOrAfterFrames) {
    // The answer given here is the fallback for when the script is used up: false, with no frames
    // to wait.
    auto script =
        std::make_shared<engine::ScriptedRewardedBackend>(engine::ScriptedRewardedBackend::Answer{false, 0});
    script->Push(true);
    // The second argument is the number of frames to wait; without it the answer comes inside
    // ShowRewarded.
    script->Push(false, 2);
    script->Push(true, 1);
    ZTMediation::SetBackend(script);

    ZTMediation::ShowRewarded(Collect(), "default");
    EXPECT_EQ(answers, std::vector<bool>{true}) << "inside the call";
    EXPECT_FALSE(ZTMediation::isShowing());

    // This answer waits two frames, so the first frame must leave the list unchanged.
    ZTMediation::ShowRewarded(Collect(), "default");
    engine::Scene::Frame(0.016f);
    EXPECT_EQ(answers.size(), 1u);
    engine::Scene::Frame(0.016f);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    ZTMediation::ShowRewarded(Collect(), "default");
    engine::Scene::Frame(0.016f);
    ZTMediation::ShowRewarded(Collect(), "default");  // script used up: the fallback
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(script->shownPlacements.size(), 4u);
}

TEST_F(MediationTest, SecondRequestWhileShowingIsRefusedAndTheFirstStillAnswers) {
    auto script = std::make_shared<engine::ScriptedRewardedBackend>();
    script->Push(true, 1);
    ZTMediation::SetBackend(script);
    ZTMediation::ShowRewarded(Collect(), "default");
    // The second request gets false at once while the first is still running, which is why false
    // comes before true in the list.
    ZTMediation::ShowRewarded(Collect(), "default");
    EXPECT_EQ(answers, std::vector<bool>{false});
    engine::Scene::Frame(0.016f);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    // The refused request never reaches the backend, yet it is kept in the request list at its
    // place in order of asking.
    EXPECT_EQ(script->shownPlacements.size(), 1u);
    EXPECT_EQ(ZTMediation::RecentRequests()[1].status, Status::refused);
}

TEST_F(MediationTest, ACallbackMayAskForTheNextAdvertisement) {
    auto script = std::make_shared<engine::ScriptedRewardedBackend>();
    script->Push(true, 1);
    script->Push(false, 1);
    ZTMediation::SetBackend(script);
    ZTMediation::ShowRewarded(
        [this](bool watched) {
            answers.push_back(watched);
            // This works only if the first request is already over when its callback runs; were it
            // still marked as showing, the new one would be refused with false.
            ZTMediation::ShowRewarded(Collect(), "default");
        },
        "default");
    engine::Scene::Frame(0.016f);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "the follow-up is not refused";
    // The follow-up has its own frame to wait, so it is answered in this frame and not in the one
    // that started it.
    engine::Scene::Frame(0.016f);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(MediationTest, SceneResetDropsTheRunningAdvertisementUnanswered) {
    auto screen = std::make_shared<RecordingScreen>(1.0f);
    ZTMediation::SetBackend(screen);
    ZTMediation::ShowRewarded(Collect(), "default");
    engine::Scene::Reset();
    EXPECT_FALSE(ZTMediation::isShowing());
    // The screen still hears that it was closed, so a window can be taken down although the
    // callback is dropped.
    EXPECT_EQ(screen->closed, 1);
    // Five seconds is far past the 1 second duration, so a request that had survived the reset
    // would answer here.
    engine::Scene::Frame(5.0f);
    EXPECT_TRUE(answers.empty());
    ZTMediation::ShowRewarded(Collect(), "default");
    engine::Scene::Frame(5.0f);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "usable again after the reset";
}

// No backend is set here and the callback is null, yet each request must be kept. Five more than
// the limit are made, so p0 to p4 fall out and p5 is the oldest left.
TEST_F(MediationTest, KeepsOnlyRecentRequests) {
    for (std::size_t i = 0; i < ZTMediation::kKeptRequests + 5; ++i)
        ZTMediation::ShowRewarded(nullptr, "p" + std::to_string(i));
    ASSERT_EQ(ZTMediation::RecentRequests().size(), ZTMediation::kKeptRequests);
    EXPECT_EQ(ZTMediation::RecentRequests().front().placement, "p5");
}

}  // namespace
