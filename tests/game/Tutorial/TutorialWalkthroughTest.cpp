#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/ZTAnalytics.h"
#include "game/ChallengeManager.h"
#include "game/Data/GameDesignSO.h"
#include "game/Scene/GameScene.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialPhaseSO.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SaveFiles.h"

namespace {

using engine::ZTAnalytics;
using Strings = std::vector<std::string>;

// The shipped scene and tutorial, a new player guided by the autoplayers on fixed frames, and
// restarts through the save file.
class TutorialWalkthroughTest : public FreshSceneTest {
protected:
    void SetUp() override {
        FreshSceneTest::SetUp();
        ZTAnalytics::ClearRecorded();
    }

    static void Start() {
        GameSceneOptions options;
        options.autoplay = true;
        options.tutorial = true;
        options.headless = true;
        engine::Scene::Load([&] { BuildGameScene(options); });
    }

    // Frames until `done` holds, at most `seconds` of play.
    template <class Done>
    static bool PlayUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            engine::Scene::Frame(1.0f / 60);
        }
        return done();
    }

    static TutorialManager& Manager() { return *TutorialManager::Instance(); }
    static PlayerData& Record() { return SaveLoadManager::Instance()->GetPlayerData(); }
    static int ChallengeLevels() {
        int levels = 0;
        for (const auto& [object, save] : Record().unlockedObjects) levels += save.challengeLevel;
        return levels;
    }
    static const std::vector<TutorialPhaseSO*>& Phases() { return GameDesign::Config()->tutorialPhases; }

    static Strings PhaseEvents() {
        Strings out;
        const std::string prefix = "TutorialPhaseStarted:";
        for (const auto& e : ZTAnalytics::Recorded())
            if (e.eventId.rfind(prefix, 0) == 0) out.push_back(e.eventId.substr(prefix.size()));
        return out;
    }
    static Strings PhaseNames(std::size_t from) {
        Strings out;
        for (std::size_t i = from; i < Phases().size(); ++i) out.push_back(Phases()[i]->name);
        return out;
    }
};

TEST_F(TutorialWalkthroughTest, ANewPlayerIsGuidedThroughEveryPhaseInOrderToAWonChallenge) {
    Start();
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    ASSERT_GE(Phases().size(), 2u);
    EXPECT_EQ(Record().playerLevel, 0);
    EXPECT_EQ(Manager().currentTutorialPhase, 0);

    std::vector<int> visited{Manager().currentTutorialPhase};
    int wins = 0, losses = 0;
    const auto ended = ChallengeManager::OnChallengeEnded.Subscribe(
        [&](ChallengeDataSO*, EnemyDataSO*, bool won) { (won ? wins : losses) += 1; });
    const bool finished = PlayUntil(
        [&] {
            if (Manager().currentTutorialPhase != visited.back())
                visited.push_back(Manager().currentTutorialPhase);
            return Manager().IsFinished() && wins > 0 && ChallengeLevels() > 0;
        },
        180);
    ChallengeManager::OnChallengeEnded.Unsubscribe(ended);
    // The win is paid, and counted on its object, once its result popup is answered.
    ASSERT_TRUE(finished) << "stopped in phase " << Manager().currentTutorialPhase << "; wins " << wins;

    // One phase after another, none skipped, each reported once in order.
    std::vector<int> expected;
    for (int i = 0; i <= static_cast<int>(Phases().size()); ++i) expected.push_back(i);
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(PhaseEvents(), PhaseNames(0));
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(Record().currentTutorialPhase, static_cast<int>(Phases().size()));
}

TEST_F(TutorialWalkthroughTest, ARestartResumesAfterTheLastSavedPhaseAndAFinishedTutorialStaysFinished) {
    Start();
    // Stop inside a phase that is not flagged, so the saved index lies behind the running one.
    int stopAt = -1;
    for (int i = 1; i < static_cast<int>(Phases().size()); ++i)
        if (Phases()[i - 1]->savePhaseCompleted && !Phases()[i]->savePhaseCompleted) {
            stopAt = i + 1;
            break;
        }
    if (stopAt < 0 || stopAt >= static_cast<int>(Phases().size()))
        GTEST_SKIP() << "no unflagged pair of phases";
    ASSERT_TRUE(PlayUntil([&] { return Manager().currentTutorialPhase == stopAt; }, 120))
        << "stopped in phase " << Manager().currentTutorialPhase;
    const int saved = Record().currentTutorialPhase;
    EXPECT_EQ(saved, stopAt - 1);

    engine::Scene::Reset();  // quitting writes the save
    ZTAnalytics::ClearRecorded();
    Start();
    EXPECT_EQ(Record().currentTutorialPhase, saved);
    EXPECT_EQ(Manager().currentTutorialPhase, saved);
    engine::Scene::Frame(1.0f / 60);  // the manager starts the phase before the first frame
    // The resumed phase may end inside its own start, so the next one can report first.
    Strings reported = PhaseEvents();
    EXPECT_NE(std::find(reported.begin(), reported.end(), Phases()[static_cast<std::size_t>(saved)]->name),
              reported.end());

    ASSERT_TRUE(PlayUntil([&] { return Manager().IsFinished(); }, 180))
        << "stopped in phase " << Manager().currentTutorialPhase;
    reported = PhaseEvents();
    Strings rest = PhaseNames(static_cast<std::size_t>(saved));
    std::sort(reported.begin(), reported.end());
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(reported, rest) << "every phase from the saved one on, once, and none before it";

    // Once over, a restart runs nothing more.
    engine::Scene::Reset();
    ZTAnalytics::ClearRecorded();
    Start();
    engine::Scene::Frame(1.0f / 60);
    EXPECT_TRUE(Manager().IsFinished());
    EXPECT_TRUE(PhaseEvents().empty());
}

}  // namespace
