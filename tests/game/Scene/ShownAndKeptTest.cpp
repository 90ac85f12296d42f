/*
 * Runs the shipped scene headless in fixed steps of 1/60 second and compares views of the same
 * progress: the live record, the text on screen and the save file. One test writes mission
 * progress into the record and reads the row's text after each refresh. The others let the auto
 * players work through the tutorial until an upgrade or a win appears, then run on and compare
 * amounts. Start has to come first in a test, because the other helpers go through singletons and
 * objects of the loaded scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AutoPlayer/AutoPlayer.h"
#include "game/AutoPlayer/TutorialAutoPlayer.h"
#include "game/ChallengeManager.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/MissionsManager.h"
#include "game/Scene/GameScene.h"
#include "game/UI/ChallengeUI.h"
#include "game/UI/MissionsPopup/MissionCell.h"
#include "game/UI/TopBar/Resources/ResourceFrame.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SaveFiles.h"

namespace {

// The shipped scene on fixed frames: what the player reads on screen, and what the save file
// keeps across a restart.
class ShownAndKeptTest : public FreshSceneTest {
protected:
    // The tutorial flag also switches the auto player on: Start(true) gives a scene that plays
    // itself, Start(false) one where the test makes the moves.
    static void Start(bool tutorial, const std::string& openScreen = {}) {
        GameSceneOptions options;
        options.autoplay = tutorial;
        options.tutorial = tutorial;
        options.headless = true;
        options.openScreen = openScreen;
        engine::Scene::Load([&] { BuildGameScene(options); });
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(1.0f / 60);
    }
    // `seconds` is game time counted in frames, so 120 allows at most 7200 frames however long
    // they take to run. The condition is checked before each frame and once more after the last,
    // so a change made by the final frame still counts.
    template <class Done>
    static bool PlayUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            engine::Scene::Frame(1.0f / 60);
        }
        return done();
    }

    static PlayerData& Record() { return SaveLoadManager::Instance()->GetPlayerData(); }
    // Null when the design has no resource of that name. The tests assert on it first, since Saved
    // calls through the pointer.
    static ResourceDataSO* Gold() {
        for (const auto& [resource, start] : GameDesign::Config()->resources)
            if (resource && resource->resourceName == "Gold") return resource;
        return nullptr;
    }
    // A resource with no entry in the record counts as 0 held.
    static double Saved(ResourceDataSO* resource) {
        const BigNumber* amount = Record().resources.TryGet(resource->GetSave());
        return amount ? static_cast<double>(*amount) : 0;
    }
    // The map hands back a pointer to its stored frame pointer, so the entry, the frame and its
    // text are each checked. If one is absent the result is words that match no amount, and the
    // failed comparison prints them.
    static std::string Shown(ResourceDataSO* resource) {
        ResourceFrame* const* frame = ResourcesManager::Instance()->resourcesFrames.TryGet(resource);
        return frame && *frame && (*frame)->resourceText ? (*frame)->resourceText->text : "(no frame)";
    }
    // Summed over the stats, so on a fresh save the first upgrade takes the total above 0
    // whichever stat it raises.
    static int StatLevels() {
        int levels = 0;
        for (const auto& [stat, level] : Record().playerStatsLevel) levels += level;
        return levels;
    }
    // Takes the record as an argument so that the same count works on the live record and on one
    // decoded from disk.
    static int ChallengeLevels(const PlayerData& record) {
        int levels = 0;
        for (const auto& [object, save] : record.unlockedObjects) levels += save.challengeLevel;
        return levels;
    }
    // The player lets go of the screen and answers nothing more.
    static void StopPlaying() {
        engine::Scene::FindObjectOfType<TutorialAutoPlayer>()->SetEnabled(false);
        engine::Scene::FindObjectOfType<AutoPlayer>()->SetEnabled(false);
        // Lifted as well, so a press under way when the two were disabled does not stay held.
        engine::Input::SetPointer(false, {});
    }
    // The save file as it lies on disk now.
    static PlayerData OnDisk() {
        // Changes still waiting to be written have to reach the file before it is read.
        SaveLoadManager::Instance()->Flush();
        std::ifstream in(SaveLoadManager::FilePath(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        PlayerData record;
        // Decode reports a failure as a non-empty text. The expectation does not stop the helper,
        // so the caller still gets `record` and its own checks run on it.
        const std::string error = SaveLoadManager::Decode(bytes, record);
        EXPECT_EQ(error, "");
        return record;
    }
};

// The play-time mission's row reads one minute short as short, and a day's target as 24h.
TEST_F(ShownAndKeptTest, ThePlayTimeMissionRowShowsTheTargetsHoursAndMinutes) {
    Start(false, "missions");
    Frames(40);
    MissionDataSO* playtime = GameDesign::Config()->missions.at(MissionDataSO::MissionType::playtime);
    MissionCell* row = nullptr;
    // The search takes in inactive cells too, hence the test for one that is really on screen.
    for (MissionCell* cell : engine::Scene::FindObjectsOfType<MissionCell>(true))
        if (cell->missionDataSO == playtime && cell->gameObject()->activeInHierarchy()) row = cell;
    ASSERT_NE(row, nullptr) << "the missions popup lists the play-time mission";
    auto claimable = [&] { return row->claimButton->GetComponent<engine::Button>()->interactable; };

    // In the first case 30 minutes are claimed, so the next target is 30 + 60 = 90, shown as
    // 1h30m. The first refresh takes 88 to 89 (1h29m), the second to 90, which can be claimed. In
    // the last case 1500 minutes reads 25h0m, but the target is 1470 + 60 = 1530, so reaching a
    // full hour is not enough.
    struct Case {
        int current, claimed;  // before one more minute of play
        const char* before;
        const char* after;
        bool claimableAfter;
    };
    // The shipped steps are 5, 15, 30 minutes, then one every hour.
    for (const Case& c : {Case{88, 30, "1h29m/1h30m", "1h30m/1h30m", true},
                          Case{1438, 1380, "23h59m/24h0m", "24h0m/24h0m", true},
                          Case{1498, 1470, "24h59m/25h30m", "25h0m/25h30m", false}}) {
        SCOPED_TRACE(c.before);
        // Replaces the progress left by the previous case. The row is read only after a refresh,
        // which counts one more minute.
        Record().missions[playtime->GetSave()] = {c.current, c.claimed};
        MissionsManager::Instance()->RefreshMissionSavaData(MissionDataSO::MissionType::playtime);
        EXPECT_EQ(row->subtitleText->text, c.before);
        EXPECT_FALSE(claimable()) << "one minute short";
        MissionsManager::Instance()->RefreshMissionSavaData(MissionDataSO::MissionType::playtime);
        EXPECT_EQ(row->subtitleText->text, c.after);
        EXPECT_EQ(claimable(), c.claimableAfter);
    }
}

// The tutorial's first upgrade spends gold while the summons' rewards are still flying in; when
// they land the top bar shows what the player holds.
TEST_F(ShownAndKeptTest, AfterTheTutorialsFirstUpgradeTheTopBarShowsTheGoldHeld) {
    Start(true);
    ResourceDataSO* gold = Gold();
    ASSERT_NE(gold, nullptr);
    ASSERT_TRUE(PlayUntil([] { return StatLevels() > 0; }, 120)) << "the tutorial buys an upgrade";
    const double held = Saved(gold);
    Frames(3 * 60);  // every icon in flight lands
    EXPECT_EQ(Saved(gold), held) << "nothing paid or spent since, or the check below proves nothing";
    EXPECT_EQ(Shown(gold), BigNumber(held).ToString("F0"));
}

// A win is paid and saved as it is won: the player who quits on the result popup keeps it, and
// the popup's button shows it without paying it twice.
TEST_F(ShownAndKeptTest, AChallengeWonThenQuitOnItsResultIsKeptAndPaidOnce) {
    Start(true);
    ResourceDataSO* gold = Gold();
    ASSERT_NE(gold, nullptr);
    bool won = false;
    double goldBeforeWin = 0;
    const auto ended =
        ChallengeManager::OnChallengeEnded.Subscribe([&](ChallengeDataSO*, EnemyDataSO*, bool w) {
            // Once true it stays true, so a later loss cannot hide the win. The gold is read
            // inside the event, so the check on `paid` below holds only if the payment comes after
            // this call.
            won = won || w;
            goldBeforeWin = Saved(gold);
        });
    const bool reached = PlayUntil([&] { return won; }, 180);
    // The handler refers to locals of this test, so it is removed before the assertion below,
    // which returns from the test when it fails.
    ChallengeManager::OnChallengeEnded.Unsubscribe(ended);
    ASSERT_TRUE(reached) << "the tutorial wins its challenge";
    StopPlaying();  // nobody presses the reward button
    Frames(2 * 60);
    auto* screen = engine::Scene::FindObjectOfType<ChallengeUI>(true);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->challengeCompletedPopup->activeInHierarchy()) << "the result popup is up";
    ASSERT_TRUE(ChallengeManager::Instance()->challengeWon) << "and not answered";

    const double paid = Saved(gold);
    EXPECT_GT(paid, goldBeforeWin) << "the win is paid as it is won";
    const PlayerData disk = OnDisk();
    EXPECT_EQ(ChallengeLevels(disk), 1) << "and saved before any quit";
    EXPECT_EQ(static_cast<double>(disk.resources.at(gold->GetSave())), paid);

    engine::Scene::Reset();  // the player quits on the result popup
    // Loads the scene again from the save. Shown looks the frame up by the same `gold` pointer as
    // before the restart, so the design's resource object has to be the same one.
    Start(false);
    Frames(2);
    EXPECT_EQ(ChallengeLevels(Record()), 1);
    EXPECT_EQ(Saved(gold), paid);
    EXPECT_EQ(Shown(gold), BigNumber(paid).ToString("F0"));
}

// Reaches the win as the test above does, but answers the popup, to tell the payment apart from
// its display: the record is paid at the win, the top bar catches up after the button.
TEST_F(ShownAndKeptTest, TheResultButtonShowsTheWinWithoutPayingItAgain) {
    Start(true);
    ResourceDataSO* gold = Gold();
    ASSERT_NE(gold, nullptr);
    bool won = false;
    const auto ended = ChallengeManager::OnChallengeEnded.Subscribe(
        [&](ChallengeDataSO*, EnemyDataSO*, bool w) { won = won || w; });
    const bool reached = PlayUntil([&] { return won; }, 180);
    ChallengeManager::OnChallengeEnded.Unsubscribe(ended);
    ASSERT_TRUE(reached);
    StopPlaying();
    Frames(2 * 60);
    const double paid = Saved(gold);
    const std::string shownBefore = Shown(gold);
    // Without this difference the last comparison of the bar would pass even if the button showed
    // nothing.
    EXPECT_NE(shownBefore, BigNumber(paid).ToString("F0"))
        << "the reward flies in when the result is answered";

    engine::Scene::FindObjectOfType<ChallengeUI>(true)->GetRewardsButton();
    // Three seconds for the reward icons to land before the bar is read.
    Frames(3 * 60);
    EXPECT_EQ(ChallengeLevels(Record()), 1) << "one level for one win";
    EXPECT_EQ(Saved(gold), paid) << "the button pays nothing more";
    EXPECT_EQ(Shown(gold), BigNumber(Saved(gold)).ToString("F0"));
    EXPECT_FALSE(ChallengeManager::Instance()->challengeWon);
}

}  // namespace
