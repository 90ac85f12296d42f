#include <date/date.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/services/UtcClock.h"
#include "game/ChallengeManager.h"
#include "game/DailyLoginGiftsManager.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/Scene/GameScene.h"
#include "game/Tutorial/Phases/TutorialPhase_UpgradeButton.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/MissionsPopup/MissionsPopup.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Utility/Time/TimeKeeper.h"
#include "tests/game/SaveFiles.h"

namespace {

class GameSceneTest : public FreshSceneTest {};

// The shipped content played by the autoplayer on fixed frames, as the headless app runs it.
TEST_F(GameSceneTest, AnAutoplayedHeadlessRunSummonsAndEarns) {
    GameSceneOptions options;
    options.autoplay = true;
    options.headless = true;
    engine::Scene::Load([&] { BuildGameScene(options); });
    const nlohmann::json start = DescribeGameState();
    for (int i = 0; i < 60 * 60; ++i) engine::Scene::Frame(1.0f / 60);
    const nlohmann::json end = DescribeGameState();

    EXPECT_GT(end["creaturesSummoned"].get<long>(), 0) << end.dump();
    ASSERT_TRUE(end["object"].is_object()) << end.dump();
    EXPECT_GE(end["object"]["index"].get<int>(), 0);
    ASSERT_TRUE(end["resources"].is_object());
    double gained = 0;
    for (auto& [name, amount] : end["resources"].items())
        gained += amount.get<double>() - start["resources"][name].get<double>();
    EXPECT_GT(gained, 0) << end.dump();
    for (const char* key : {"frame", "time", "player", "playerLevel"}) EXPECT_TRUE(end.contains(key)) << key;
    EXPECT_EQ(end["frame"].get<int>(), 3600);
}

// `offsetMinutes` moves the game's calendar: a designer claims today's login gift, starts the
// game a day ahead and finds the next one claimable, without touching the clock.
TEST_F(GameSceneTest, ACalendarADayAheadMakesTheNextLoginGiftClaimable) {
    engine::UtcClock::Set([] {
        return std::chrono::system_clock::time_point(date::sys_days{date::year{2024} / 1 / 5} +
                                                     std::chrono::hours{12});
    });
    TimeKeeper::deviceTimeZone = [] { return std::string("UTC"); };
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(1.0f / 60);
    };
    GameSceneOptions options;
    options.headless = true;
    engine::Scene::Load([&] { BuildGameScene(options); });
    frames(2);
    ASSERT_NE(DailyLoginGiftsManager::Instance(), nullptr);
    DailyLoginGiftsManager::Instance()->ClaimCurrentDayPrize();
    frames(2);
    engine::Scene::Reset();

    options.offsetMinutes = 24 * 60;
    engine::Scene::Load([&] { BuildGameScene(options); });
    frames(2);
    ASSERT_NE(TimeKeeper::Instance(), nullptr);
    EXPECT_EQ(TimeKeeper::DayOfMonth(TimeKeeper::Instance()->GetCurrentDateTime()), 6);
    const auto& gifts = SaveLoadManager::Instance()->GetPlayerData().loginGiftsSave;
    ASSERT_TRUE(gifts.has_value());
    EXPECT_EQ(gifts->lastClaimedDay, 5);
    EXPECT_EQ(gifts->currentStreak, 1);
    EXPECT_FALSE(gifts->claimed);

    engine::UtcClock::Set(nullptr);
    TimeKeeper::deviceTimeZone = nullptr;
}

// A second load keeps only what lives across loads (the save manager, the clock); the
// managers of the first scene go with it instead of living on beside the new ones.
TEST_F(GameSceneTest, TheSceneLoadsAgainOverTheObjectsThatOutliveALoad) {
    GameSceneOptions options;
    options.autoplay = true;
    options.headless = true;
    engine::Scene::Load([&] { BuildGameScene(options); });
    for (int i = 0; i < 120; ++i) engine::Scene::Frame(1.0f / 60);
    ASSERT_NO_THROW(engine::Scene::Load([&] { BuildGameScene(options); }));
    EXPECT_EQ(engine::Scene::FindObjectsOfType<ToastMessageUI>(true).size(), 1u);
    EXPECT_EQ(engine::Scene::FindObjectsOfType<ChallengeManager>(true).size(), 1u);
    EXPECT_EQ(engine::Scene::FindObjectsOfType<TimeKeeper>(true).size(), 1u);
    EXPECT_EQ(engine::Scene::FindObjectsOfType<SaveLoadManager>(true).size(), 1u);
    for (int i = 0; i < 120; ++i) engine::Scene::Frame(1.0f / 60);
    EXPECT_TRUE(DescribeGameState()["object"].is_object());
}
// The back key closes the open popup as its close button would, but not while a tutorial
// overlay asks for another tap, and does nothing with no popup open.
TEST_F(GameSceneTest, TheBackKeyClosesTheOpenPopupOnceTheTutorialIsOver) {
    GameSceneOptions options;
    options.headless = true;
    options.openScreen = "missions";
    engine::Scene::Load([&] { BuildGameScene(options); });
    // The phase that dims the screen around the upgrades tab.
    const auto& phases = GameDesign::Config()->tutorialPhases;
    for (std::size_t i = 0; i < phases.size(); ++i)
        if (dynamic_cast<TutorialPhase_UpgradeButton*>(phases[i]))
            TutorialManager::Instance()->currentTutorialPhase = static_cast<int>(i);
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(1.0f / 60);
    };
    auto back = [&] {
        engine::Input::SetKey(engine::KeyCode::escape, true);
        frames(1);
        engine::Input::SetKey(engine::KeyCode::escape, false);
        frames(40);
    };
    frames(40);
    auto* missions = engine::Scene::FindObjectOfType<MissionsPopup>(true);
    ASSERT_NE(missions, nullptr);
    ASSERT_TRUE(missions->gameObject()->activeInHierarchy());
    ASSERT_NE(TutorialManager::Instance()->CurrentPhase(), nullptr) << "a new player starts in the tutorial";
    back();
    EXPECT_TRUE(missions->gameObject()->activeInHierarchy()) << "the tutorial's tap comes first";

    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->currentTutorialPhase = 1 << 20;  // past the last phase
    if (tutorial->currentTutorialUI) engine::GameObject::Destroy(tutorial->currentTutorialUI);
    tutorial->currentTutorialUI = nullptr;
    ASSERT_EQ(TutorialManager::Instance()->CurrentPhase(), nullptr);
    back();
    EXPECT_FALSE(missions->gameObject()->activeInHierarchy());
    back();
    EXPECT_FALSE(missions->gameObject()->activeInHierarchy());
    EXPECT_TRUE(DescribeGameState()["object"].is_object());
}
}  // namespace
