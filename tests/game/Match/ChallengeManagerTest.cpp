/*
 * Checks a challenge through its whole course: prepared by the button, started, won or lost,
 * rewarded, and followed by a cooldown once the player continues. The fixture offers one normal
 * challenge and one boss fight, and the object's settings and saved challenge level decide which
 * one is picked. Build subscribes to the manager's static events and logs them, so a test can
 * compare their order with the analytics, the vibrations and the save record. Tests change the
 * data or the record first, then call Build, then start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/services/Vibrator.h"
#include "game/Data/Challenge/BossFightChallengeSO.h"
#include "game/Data/Challenge/NormalChallengeDataSO.h"
#include "tests/game/Match/LoopFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
class ChallengeManagerTest : public LoopFixture {
protected:
    void SetUp() override {
        LoopFixture::SetUp();
        // Records the effects it is asked to play, so they can be counted without a device.
        vibrator = std::make_shared<engine::LogVibratorBackend>();
        engine::Vibrator::SetBackend(vibrator);
        next = &Object("tree", 2000, 20);
        normal = &Make<NormalChallengeDataSO>("normal0");
        normal->duration = 30;
        normal->targetToReach = 10;
        // The tests expect a payout of 300, so this different number shows that the payout is not
        // read from here.
        normal->rewards[gold] = 500;
        config.challengesData[MatchMode::normal] = {normal};
        fight = &Make<BossFightChallengeSO>("fight0");
        fight->duration = 20;
        // Two strikes of 7 use up the 14. At level 0 the scale factor has no effect, since its
        // power is 1.
        fight->bossHp = 14;
        fight->creatureAttack = 7;
        fight->valuesScaleFactor = 2;
        config.challengesData[MatchMode::bossFight] = {fight};
        // Level 0 selects the first entry of the challenge lists above, and both zeros in the
        // expected analytics ids come from a fresh start like this.
        record().unlockedObjects[Key(*object)] = EnemyDataSO::EnemySaveData(0);
    }

    void TearDown() override {
        // The backend is global and would otherwise stay in place for later tests.
        engine::Vibrator::SetBackend(nullptr);
        LoopFixture::TearDown();
    }

    // Kept apart from SetUp so that a test can still change the challenge, the object or the
    // record before the components exist.
    void Build() {
        challenges = engine::GameObject::Create("challenges")->AddComponent<ChallengeManager>();
        BuildPlay();
        // Makes a handler that takes any arguments, so one helper fits events with different
        // parameter lists. The name is captured by value because the handler outlives this call.
        auto log = [this](std::string what) { return [this, what](auto&&...) { events.push_back(what); }; };
        ChallengeManager::OnPreChallengeStarted.Subscribe(log("pre"));
        ChallengeManager::OnChallengeStarted.Subscribe(log("started"));
        ChallengeManager::OnChallengeEnded.Subscribe(
            [this](ChallengeDataSO*, EnemyDataSO*, bool won) { events.push_back(won ? "won" : "lost"); });
        ChallengeManager::OnContinueAfterChallengeEnded.Subscribe(log("continue"));
        ChallengeManager::OnChallengeTimerUpdated.Subscribe([this](float t) { timerReports.push_back(t); });
        ChallengeManager::OnChallengeObjectDestroyed.Subscribe([this](int n, int target) {
            destroyed.push_back({n, target});
        });
    }

    // The button only prepares the challenge and raises "pre". The second call starts the clock
    // and raises "started".
    void Start() {
        challenges->StartChallengeButton();
        challenges->StartChallenge();
    }

    // Keeps just the ids that begin with "Challenge", so other analytics sent during play do not
    // disturb the comparison.
    std::vector<std::string> AnalyticsIds() const {
        std::vector<std::string> ids;
        for (const auto& e : ZTAnalytics::Recorded())
            if (e.eventId.rfind("Challenge", 0) == 0) ids.push_back(e.eventId);
        return ids;
    }

    // Picks out the names logged in Build, so that anything else in the shared list does not
    // affect the expected order.
    std::vector<std::string> ChallengeEvents() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e == "pre" || e == "started" || e == "won" || e == "lost" || e == "continue")
                out.push_back(e);
        return out;
    }

    // Challenge results vibrate with the double click; summons have effects of their own.
    int Notifications() const {
        return static_cast<int>(
            std::count(vibrator->played.begin(), vibrator->played.end(), engine::HapticEffect::doubleClick));
    }

    std::shared_ptr<engine::LogVibratorBackend> vibrator;
    EnemyDataSO* next = nullptr;
    NormalChallengeDataSO* normal = nullptr;
    BossFightChallengeSO* fight = nullptr;
    ChallengeManager* challenges = nullptr;
    std::vector<float> timerReports;
    std::vector<std::pair<int, int>> destroyed;
};

TEST_F(ChallengeManagerTest, ANormalChallengeIsWonAtTheTargetAndEverySummonBuysASecond) {
    Build();
    challenges->StartChallengeButton();
    EXPECT_FALSE(challenges->challengeStarted);  // prepared only
    EXPECT_EQ(challenges->currentChallengeData, normal);
    EXPECT_EQ(challenges->challengeTimer, 30);
    challenges->StartChallenge();
    Frame();  // the match flow places a fresh object

    for (int i = 1; i <= 10; ++i) {
        const float before = challenges->challengeTimer;
        // Far more power than the object needs, so a single call completes it. The count arrives
        // some frames later, hence the wait with a limit of 100 frames.
        Current()->Summon(1e9);
        FramesUntil([&] { return static_cast<int>(destroyed.size()) == i; }, 100);
        ASSERT_EQ(static_cast<int>(destroyed.size()), i);
        EXPECT_EQ(destroyed.back(), std::make_pair(i, 10));
        if (i < 10) {
            // 0.36 s of frames passed while the summon completed, one second was added.
            EXPECT_GT(challenges->challengeTimer, before);
            // The next object must be in place and still at zero before the loop summons again, or
            // the power would go to the finished one. After the tenth the challenge is over and no
            // wait is needed.
            FramesUntil([&] { return Current() && Current()->NormalizedSummoning() == 0; }, 100);
        }
    }
    EXPECT_FALSE(challenges->challengeStarted);
    EXPECT_TRUE(challenges->challengeWon);
    EXPECT_EQ(ChallengeEvents(), (std::vector<std::string>{"pre", "started", "won"}));
    EXPECT_EQ(AnalyticsIds(), (std::vector<std::string>{"ChallengeStarted:0:0", "ChallengeCompleted:0:0"}));
    EXPECT_EQ(Notifications(), 1);

    // A later summon is not counted: the challenge no longer listens.
    RaiseEvent(Creature::OnCreatureSummoned, nullptr);
    EXPECT_EQ(destroyed.size(), 10u);
}

TEST_F(ChallengeManagerTest, ABossFightIsWonByTheBossDeath) {
    // These settings make the object's challenge a boss fight. Without them the same calls pick
    // the normal challenge.
    object->isDynamic = true;
    object->attackCount = 1;
    Build();
    Start();
    Frame();
    ASSERT_NE(match->currentBoss, nullptr);
    EXPECT_EQ(challenges->currentChallengeMode, MatchMode::bossFight);
    Current()->Summon(1e9);
    FramesUntil([&] { return !destroyed.empty(); }, 100);
    // A fight has no summon target, so the event reports 0 of 0 even though an object was
    // completed.
    EXPECT_EQ(destroyed, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(challenges->challengeStarted);  // summons alone never win a fight

    // Two strikes of 7 against 14.
    match->currentBoss->GetDamage();
    EXPECT_TRUE(challenges->challengeStarted);
    match->currentBoss->GetDamage();
    EXPECT_TRUE(challenges->challengeWon);
    EXPECT_EQ(AnalyticsIds(), (std::vector<std::string>{"ChallengeStarted:0:0", "ChallengeCompleted:0:0"}));
}

struct LossCase {
    const char* name;
    bool giveUp;
    const char* eventId;
};

TEST_F(ChallengeManagerTest, ALossReportsTimeUpOrGiveUpAndLeavesTheLevel) {
    const LossCase cases[] = {
        {"time", false, "ChallengeFailed:timeUp:0:0"},
        {"give up", true, "ChallengeFailed:giveUp:0:0"},
    };
    for (const LossCase& lc : cases) {
        SCOPED_TRACE(lc.name);
        // The framework calls SetUp once for the whole test, so each case rebuilds the scene by
        // hand, on top of the first setup, and tears it down at the end of the loop.
        SetUp();
        normal->duration = 1;
        Build();
        Start();
        if (lc.giveUp) {
            Frame(10);
            challenges->EndChallenge(false);
        } else {
            // Fifty frames make a second, so 60 frames run past the duration of 1 s. The other
            // case gives up after 0.2 s, well before the time is over.
            Frame(60);
        }
        EXPECT_TRUE(challenges->challengeLost);
        EXPECT_FALSE(challenges->challengeStarted);
        ASSERT_FALSE(timerReports.empty());
        // Never below 0, and 0 is reported in the frame that loses.
        for (float t : timerReports) EXPECT_GE(t, 0);
        if (!lc.giveUp) {
            EXPECT_EQ(timerReports.back(), 0);
        }
        EXPECT_EQ(AnalyticsIds().back(), lc.eventId);
        EXPECT_EQ(ChallengeEvents(), (std::vector<std::string>{"pre", "started", "lost"}));

        // An end after the end reports and vibrates nothing more.
        challenges->EndChallenge(false);
        EXPECT_EQ(AnalyticsIds().size(), 2u);
        EXPECT_EQ(Notifications(), 1);

        challenges->GetChallengeRewards();  // only a win pays
        EXPECT_EQ(record().unlockedObjects[Key(*object)].challengeLevel, 0);
        EXPECT_EQ(record().resources[Key(*gold)], 0);
        TearDown();
    }
}

TEST_F(ChallengeManagerTest, RewardsPayOnceRaiseTheLevelAndMayUnlockTheNextObject) {
    normal->targetToReach = 1;
    normal->unlockNewObject = true;
    Build();
    Start();
    // Raised directly with no creature, since the target of 1 needs a single event and the count
    // does not look at the creature.
    RaiseEvent(Creature::OnCreatureSummoned, nullptr);
    ASSERT_TRUE(challenges->challengeWon);
    // Paid and marked for saving as it is won, before the result is answered.
    EXPECT_EQ(record().resources[Key(*gold)], 300);
    EXPECT_EQ(record().unlockedObjects[Key(*object)].challengeLevel, 1);
    EXPECT_EQ(record().selectedObject, Key(*next));
    EXPECT_TRUE(saves->IsDirty());
    // Called twice after the win has already paid, so neither call may add gold or raise the level
    // again.
    challenges->GetChallengeRewards();
    challenges->GetChallengeRewards();
    // 30 times the object's per-summon reward of 10.
    EXPECT_EQ(record().resources[Key(*gold)], 300);
    EXPECT_EQ(record().unlockedObjects[Key(*object)].challengeLevel, 1);
    EXPECT_TRUE(record().unlockedObjects.contains(Key(*next)));
    EXPECT_EQ(record().selectedObject, Key(*next));
}

TEST_F(ChallengeManagerTest, TheCooldownRunsOnlyAfterContinuingAndRefusesANewChallenge) {
    normal->duration = 1;
    Build();
    Start();
    Frame(60);
    ASSERT_TRUE(challenges->challengeLost);
    EXPECT_EQ(challenges->cooldownTimer, 0);  // not before the player continues
    challenges->ContinueAfterEndChallenge();
    EXPECT_EQ(challenges->cooldownTimer, 60);
    EXPECT_FALSE(challenges->challengeLost);

    // Dropped so that the two checks below see only what the next button presses raise.
    events.clear();
    Frame(50);
    EXPECT_NEAR(challenges->cooldownTimer, 59, 1e-3);
    challenges->StartChallengeButton();
    EXPECT_TRUE(ChallengeEvents().empty());
    EXPECT_EQ(toast->toastMessageData.text, "Please wait cooldown time");
    EXPECT_EQ(toast->toastMessageData.messageType, ToastMessageUI::Type::warning);

    // 59 s remain and 3000 frames are 60 s, so this runs past the end and shows that the timer
    // stops at exactly 0.
    Frame(3000);
    EXPECT_EQ(challenges->cooldownTimer, 0);
    challenges->StartChallengeButton();
    EXPECT_EQ(ChallengeEvents(), std::vector<std::string>{"pre"});
}

TEST_F(ChallengeManagerTest, AMissingLadderRungIsReportedAndPreparesNothing) {
    // The list holds one entry, for level 0, so level 3 finds nothing. The problem is logged with
    // the name of the list and no challenge becomes current.
    record().unlockedObjects[Key(*object)].challengeLevel = 3;
    Build();
    challenges->StartChallengeButton();
    EXPECT_TRUE(ChallengeEvents().empty());
    EXPECT_EQ(challenges->currentChallengeData, nullptr);
    bool reported = false;
    for (const auto& line : engine::Log::Captured())
        reported |= line.message.find("challengesData") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(ChallengeManagerTest, HapticsOffMeansNoVibration) {
    record().gameSettings.settingsState[GameSettings::SettingsType::haptics] = false;
    normal->targetToReach = 1;
    Build();
    Start();
    RaiseEvent(Creature::OnCreatureSummoned, nullptr);
    // The win itself must still happen. Otherwise the empty list below would prove nothing.
    ASSERT_TRUE(challenges->challengeWon);
    EXPECT_TRUE(vibrator->played.empty());
}
}  // namespace
