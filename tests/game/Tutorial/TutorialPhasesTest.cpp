/*
 * Runs the single phase types and checks what ends each one and what it leaves behind. Tests put
 * the phase under test first, usually with a tap phase after it, start the manager, and then hold
 * the pointer, change the game state or raise the static events by hand. Because those events are
 * static and outlive a phase, many tests also count listeners to see that an ended phase has
 * unsubscribed. The last test asks phases for their targets directly, without a manager.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/ChallengeManager.h"
#include "game/Data/Challenge/NormalChallengeDataSO.h"
#include "game/Tutorial/Phases/TutorialPhase_ChallengeButton.h"
#include "game/Tutorial/Phases/TutorialPhase_Energy.h"
#include "game/Tutorial/Phases/TutorialPhase_Stamina.h"
#include "game/Tutorial/Phases/TutorialPhase_StartChallengeButton.h"
#include "game/Tutorial/Phases/TutorialPhase_Summon.h"
#include "game/Tutorial/Phases/TutorialPhase_UpgradeButton.h"
#include "game/Tutorial/Phases/TutorialPhase_UpgradeStat.h"
#include "game/Tutorial/Phases/TutorialPhase_WaitForChallengeAvailable.h"
#include "game/Tutorial/Phases/TutorialPhase_WaitForUpgradeAvailable.h"
#include "game/UI/ChallengeUI.h"
#include "game/UI/TabBar/TabBar_UpgradePopupButton.h"
#include "game/UI/UpgradesPopup/UpgradeStatCell.h"
#include "game/UI/UpgradesPopup/UpgradeStatsPopup.h"
#include "tests/game/Tutorial/TutorialFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
using Strings = std::vector<std::string>;

// The builders make the scene objects that the phases look up. The config's order is the running
// order, so Then has to come after the phase under test is added.
class TutorialPhasesTest : public TutorialFixture {
protected:
    // A closing phase after the one under test, so "ended" shows as index 1.
    void Then() { Phase<TutorialPhase_Energy>("after"); }
    // Reads through the manager, so it needs StartTutorial first.
    bool Ended() const { return manager->currentTutorialPhase >= 1; }

    // The popup comes back closed; a test opens it with SetActive(true).
    engine::GameObject* UpgradesPopup() {
        engine::GameObject* go = engine::GameObject::Create("upgrades");
        go->AddComponent<UpgradeStatsPopup>();  // hides itself
        return go;
    }
    TabBar_UpgradePopupButton* UpgradesTab() {
        return engine::GameObject::Create("tab")->AddComponent<TabBar_UpgradePopupButton>();
    }
    ChallengeManager* Challenges() {
        return engine::GameObject::Create("challenges")->AddComponent<ChallengeManager>();
    }
};

// The huge defense keeps a creature from being finished, which would end the phase before the
// three-second rule could.
TEST_F(TutorialPhasesTest, SummonEndsAtTheDamageCycleAfterThreeSecondsOfHoldingInTotal) {
    object->baseDefense = 1e9;  // never finished
    BuildPlay();
    Phase<TutorialPhase_Summon>("summon", false, TutorialBuilder::baseOverlay);
    Then();
    StartTutorial();
    engine::GameObject* ui = manager->CurrentTutorialUI();
    ASSERT_NE(ui, nullptr);

    // Half of the three seconds. The release that follows must not reset this total.
    Hold(static_cast<int>(1.5f / dt));
    EXPECT_FALSE(ui->activeSelf()) << "hidden while holding";
    engine::Input::SetPointer(false, {100, 100});
    // The wizard winds down for a moment after the release; then 2 seconds without summoning.
    const int frames = FramesUntil([&] { return ui->activeSelf(); }, 500);
    // The lower bound shows the hint does not return early; the upper one allows for the wizard's
    // wind-down and a little slack.
    EXPECT_GE(frames * dt, TutorialPhase_Summon::hintDelay);
    EXPECT_LE(frames * dt, TutorialPhase_Summon::hintDelay + player->summonVisualTime + 0.2f);

    // The total counts over both holds; then the phase waits for the running cycle.
    Hold(static_cast<int>(1.4f / dt));
    // 1.5 + 1.4 makes 2.9 seconds, just short of the three.
    EXPECT_FALSE(Ended());
    const int cycleFrames = HoldUntil([&] { return Ended(); }, 200);
    // The missing 0.1 seconds and then at most one full damage cycle have to fit into this bound.
    EXPECT_LE(cycleFrames * dt, player->baseDamageTime + 0.2f);
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(player->isSummoning) << "the summon in progress is stopped";
    EXPECT_EQ(PlayerController::OnSummonDpsTimer.Count(), 1u) << "only the fixture's recorder is left";
}

TEST_F(TutorialPhasesTest, SummonEndsAtOnceWithACreatureAndWithoutOverlayOnlySo) {
    // Low enough for holding to finish the creature, the opposite of the test above.
    object->baseDefense = 30;
    BuildPlay();
    Phase<TutorialPhase_Summon>("summon");  // no overlay: the 3-second rule never runs
    Then();
    StartTutorial();
    HoldUntil([&] { return Count("summoned") > 0; });
    // Checked as soon as the recorder has noted the summon, so the phase has to end on that same
    // event.
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Creature::OnCreatureSummoned.Count(), 1u) << "only the fixture's recorder is left";
}

TEST_F(TutorialPhasesTest, StaminaDoesNotRecoverDuringItsPhase) {
    BuildPlay();
    Phase<TutorialPhase_Stamina>("stamina");
    Then();
    StartTutorial();
    // The phase switches recovery off when it starts and back on when it completes.
    EXPECT_FALSE(player->canRecoverStamina);
    // Each bar's phase has its own static event, so this tap must not reach the stamina phase.
    TutorialPhase_Energy::ContinueTapped();
    EXPECT_FALSE(Ended()) << "the other bar's tap is not this phase's";
    TutorialPhase_Stamina::ContinueTapped();
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(player->canRecoverStamina);
}

TEST_F(TutorialPhasesTest, QuittingDuringTheStaminaPhaseLeavesRecoveryAsItIs) {
    BuildPlay();
    Phase<TutorialPhase_Stamina>("stamina");
    StartTutorial();
    // Destroying the manager makes the phase unsubscribe but does not complete it, so the step
    // that switches recovery back on is not run.
    engine::GameObject::Destroy(manager->gameObject());
    Frame();
    EXPECT_EQ(TutorialPhase_Stamina::ButtonClicked.Count(), 0u);
    EXPECT_FALSE(player->canRecoverStamina);
}

// All conditions have to hold at once. Each failing row breaks exactly one of them, so a check
// that went missing would end the phase at its start.
TEST_F(TutorialPhasesTest, WaitingForAnUpgradeNeedsCoinsTheTabBarAndNothingOpenOrRunning) {
    struct Case {
        const char* what;
        int coins;
        bool tab, popupOpen, challengeRunning;
        bool endsAtStart;
    };
    const Case cases[] = {
        {"all hold", 10, true, false, false, true},         {"too few coins", 9, true, false, false, false},
        {"tab bar hidden", 10, false, false, false, false}, {"a popup is open", 10, true, true, false, false},
        {"a challenge runs", 10, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The cost equals the coins of the first row: 10 is enough and 9 is not.
        pullPower->costBase = 10;
        pullPower->statUpgradeResource = gold;
        record().resources[Key(*gold)] = c.coins;
        if (c.tab) UpgradesTab();
        engine::GameObject* popup = UpgradesPopup();
        // The popup hides itself when created, so an open one has to be activated afterwards.
        if (c.popupOpen) popup->SetActive(true);
        Challenges()->challengeStarted = c.challengeRunning;
        auto& wait = Phase<TutorialPhase_WaitForUpgradeAvailable>("wait");
        wait.coinResourceData = gold;
        wait.pullPowerUpgradeData = pullPower;
        Then();
        StartTutorial();
        EXPECT_EQ(Ended(), c.endsAtStart);
        // The phase has already ended here, so there is nothing left to put right.
        if (c.endsAtStart) continue;

        // Put right, the next resources update completes it.
        record().resources[Key(*gold)] = 10;
        // Added only where the row left it out; the other repairs do no harm when repeated.
        if (!c.tab) UpgradesTab();
        popup->SetActive(false);
        ChallengeManager::Instance()->challengeStarted = false;
        EXPECT_FALSE(Ended()) << "nothing is polled";
        // The state alone does not end the phase; this event makes it look at the conditions
        // again.
        RaiseEvent(ResourcesManager::OnResourcesUpdated);
        EXPECT_TRUE(Ended());
    }
}

TEST_F(TutorialPhasesTest, WaitingForAChallengeChecksWhenTheUpgradesPopupCloses) {
    engine::GameObject* popup = UpgradesPopup();
    ChallengeManager* challenges = Challenges();
    popup->SetActive(true);
    auto& wait = Phase<TutorialPhase_WaitForChallengeAvailable>("wait");
    // The record has no level for this stat yet, so the phase cannot end at its start.
    wait.statLevels[pullPower] = 2;
    Then();
    StartTutorial();
    EXPECT_FALSE(Ended());

    record().playerStatsLevel[Key(*pullPower)] = 2;
    // The event is raised by hand while the popup object is still active, which shows that the
    // phase checks the popup itself and does not rely on the event's name.
    RaiseEvent(UpgradeStatsPopup::OnPopupClosed);
    EXPECT_FALSE(Ended()) << "levels reached but the popup is still open";

    popup->SetActive(false);
    // No frames run in this test, so the cooldown stays at 5 until it is set to 0 below.
    challenges->cooldownTimer = 5;
    RaiseEvent(UpgradeStatsPopup::OnPopupClosed);
    EXPECT_FALSE(Ended()) << "cooldown";

    challenges->cooldownTimer = 0;
    // The last argument says whether the challenge was won. All conditions hold by now, yet a loss
    // does not make the phase check them.
    RaiseEvent(ChallengeManager::OnChallengeEnded, nullptr, object, false);
    EXPECT_FALSE(Ended()) << "a lost challenge changes nothing, and the cooldown's end is not watched";
    RaiseEvent(UpgradeStatsPopup::OnPopupClosed);
    EXPECT_TRUE(Ended());
    // The phase listens to two events and was ended by the popup's, so it has to let go of this
    // one too.
    EXPECT_EQ(ChallengeManager::OnChallengeEnded.Count(), 0u);
}

TEST_F(TutorialPhasesTest, AWonChallengeWhileWaitingFinishesTheTutorialAndReportsTheRest) {
    for (bool lastSaves : {true, false}) {
        SCOPED_TRACE(lastSaves ? "last flagged" : "last not flagged");
        TearDown();
        SetUp();
        Phase<TutorialPhase_Energy>("first", true);
        auto& wait = Phase<TutorialPhase_WaitForChallengeAvailable>("wait");
        // Level 5 is not reached in this test, so only the won challenge can end the wait.
        wait.statLevels[pullPower] = 5;
        Phase<TutorialPhase_ChallengeButton>("button");
        Phase<TutorialPhase_StartChallengeButton>("start", lastSaves);
        StartTutorial();
        TutorialPhase_Energy::ContinueTapped();
        ASSERT_EQ(manager->currentTutorialPhase, 1);

        // A win shows that the player already knows what the remaining phases teach, so the
        // manager goes to the end in one step.
        RaiseEvent(ChallengeManager::OnChallengeEnded, nullptr, object, true);
        EXPECT_TRUE(manager->IsFinished());
        // The phases passed over, button and start, are still reported, in list order.
        EXPECT_EQ(PhaseEvents(), (Strings{"first", "wait", "button", "start"}));
        // The skip stores 4, the length of the list, only when the last phase is flagged.
        // Otherwise the 1 stored by first remains.
        EXPECT_EQ(record().currentTutorialPhase, lastSaves ? 4 : 1);
        EXPECT_EQ(ChallengeManager::OnChallengeEnded.Count(), 0u);
        EXPECT_EQ(UpgradeStatsPopup::OnPopupClosed.Count(), 0u);
    }
}

// Phases that end on one event: others leave them running, theirs ends them and unsubscribes.
TEST_F(TutorialPhasesTest, EachGuidedPhaseEndsOnItsOwnEventOnly) {
    struct Case {
        // Also compared below to leave out the phase's own event, so a label changed here has to
        // change there too.
        const char* what;
        // Kept as a function because SetUp clears the config, so the phase can only be added
        // inside the loop.
        std::function<void()> add;
        std::function<void()> complete;
        std::function<std::size_t()> listeners;
    };
    const Case cases[] = {
        {"upgrade button", [this] { Phase<TutorialPhase_UpgradeButton>("p"); },
         [] { RaiseEvent(UpgradeStatsPopup::OnPopupOpened); },
         [] { return UpgradeStatsPopup::OnPopupOpened.Count(); }},
        {"upgrade stat", [this] { Phase<TutorialPhase_UpgradeStat>("p"); },
         [] { RaiseEvent(PlayerStatDataSO::OnStatUpgraded); },
         [] { return PlayerStatDataSO::OnStatUpgraded.Count(); }},
        {"challenge button", [this] { Phase<TutorialPhase_ChallengeButton>("p"); },
         [] { RaiseEvent(ChallengeManager::OnPreChallengeStarted, nullptr, nullptr); },
         [] { return ChallengeManager::OnPreChallengeStarted.Count(); }},
        {"start challenge button", [this] { Phase<TutorialPhase_StartChallengeButton>("p"); },
         [] { RaiseEvent(ChallengeManager::OnChallengeStarted, nullptr, MatchMode::normal); },
         [] { return ChallengeManager::OnChallengeStarted.Count(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.add();
        Phase<TutorialPhase_Energy>("after");
        // Others may listen to the same event, so the test compares with the count before the
        // start and not with zero.
        const std::size_t before = c.listeners();
        StartTutorial();
        EXPECT_EQ(c.listeners(), before + 1);
        // The other events, its own excepted, do not end it.
        if (std::string(c.what) != "upgrade stat") RaiseEvent(PlayerStatDataSO::OnStatUpgraded);
        if (std::string(c.what) != "upgrade button") RaiseEvent(UpgradeStatsPopup::OnPopupOpened);
        if (std::string(c.what) != "challenge button")
            RaiseEvent(ChallengeManager::OnPreChallengeStarted, nullptr, nullptr);
        if (std::string(c.what) != "start challenge button")
            RaiseEvent(ChallengeManager::OnChallengeStarted, nullptr, MatchMode::normal);
        EXPECT_FALSE(Ended());
        c.complete();
        EXPECT_TRUE(Ended());
        // Back to the earlier count: the phase removed its own listener and no other.
        EXPECT_EQ(c.listeners(), before);
    }
}

TEST_F(TutorialPhasesTest, TargetsAreTheCellOfTheStatAndTheStartButtonWhoseCloseButtonHides) {
    auto& upgrade = Phase<TutorialPhase_UpgradeStat>("upgrade");
    upgrade.statToUpgrade = staminaStat;
    // The cell of the other stat is created first, so a lookup that ignored the stat and took the
    // first cell would fail the name check.
    for (PlayerStatDataSO* stat : {pullPower, staminaStat}) {
        auto* cell = engine::GameObject::Create(stat->guid)->AddComponent<UpgradeStatCell>();
        cell->stat = stat;
    }
    ASSERT_NE(upgrade.GetTargetObject(), nullptr);
    EXPECT_EQ(upgrade.GetTargetObject()->gameObject()->name, staminaStat->guid);

    auto& start = Phase<TutorialPhase_StartChallengeButton>("start");
    engine::GameObject* screen = engine::GameObject::Create("screen");
    auto* ui = screen->AddComponent<ChallengeUI>();  // hides itself
    ui->startChallengeButton = engine::GameObject::Create("start", &screen->transform());
    ui->closePopupButton = engine::GameObject::Create("close", &screen->transform());
    EXPECT_EQ(start.GetTargetObject(), nullptr) << "the screen is not showing";
    // activeSelf looks at the button's own flag and not at the hidden screen, so this shows that a
    // failed lookup leaves the button alone.
    EXPECT_TRUE(ui->closePopupButton->activeSelf());
    screen->SetActive(true);
    ASSERT_NE(start.GetTargetObject(), nullptr);
    EXPECT_EQ(start.GetTargetObject()->gameObject(), ui->startChallengeButton);
    // Asking for the target has a side effect: once the screen shows, it also hides the close
    // button, so the player cannot leave this way.
    EXPECT_FALSE(ui->closePopupButton->activeSelf());
}
}  // namespace
