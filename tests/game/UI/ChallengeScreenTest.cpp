/*
 * Drives the challenge screen through whole challenges: goal popup, running HUD, then a win or a
 * failure. The fixture fills config and record, creates a ChallengeManager and builds the screen;
 * the tests press buttons by calling methods of ui and manager, and send catches as events.
 * Prepare stops at the goal popup, and Run goes on into the running challenge. The result popup
 * comes one second after the end, so tests advance the time before they look for it, and answering
 * the popup closes the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ChallengeManager.h"
#include "game/Creature/Creature.h"
#include "game/Data/Bosses/BossDataSO.h"
#include "game/Data/Challenge/BossFightChallengeSO.h"
#include "game/Data/Challenge/NormalChallengeDataSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Kit/RewardCell.h"
#include "game/Scene/ChallengeScreenBuilder.h"
#include "game/UI/ChallengeUI.h"
#include "tests/game/UI/ScreensFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
using engine::GameObject;

// Three objects (the last a boss object), two ordinary rungs and one boss fight; the screen
// as the scene builds it, driven by the real challenge manager.
class ChallengeScreenTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::Canvas::screenSize = {1125, 2436};
        gold = &Make<ResourceDataSO>("gold");
        gems = &Make<ResourceDataSO>("gems");
        // The order of these calls is the order in config.objects: tree is what rock unlocks, and
        // cave, being last, has nothing after it.
        rock = &Object("rock");
        tree = &Object("tree");
        cave = &Object("cave");
        golem = &Make<BossDataSO>("golem");
        golem->bossName = "Golem";
        cave->isDynamic = true;
        cave->bossData = golem;

        unlocking = &Make<NormalChallengeDataSO>("unlocking");
        unlocking->targetToReach = 3;
        unlocking->duration = 30.9f;
        unlocking->unlockNewObject = true;
        paying = &Make<NormalChallengeDataSO>("paying");
        paying->targetToReach = 5;
        paying->duration = 20;
        paying->rewards.Add(gold, BigNumber(7));
        paying->rewards.Add(gems, BigNumber(2));
        bossFight = &Make<BossFightChallengeSO>("bossFight");
        bossFight->duration = 45;
        // A rung's position in its list is the challengeLevel that selects it: level 0 is
        // unlocking, level 1 is paying. The boss object takes its rungs from the bossFight list
        // instead.
        config.challengesData.Add(MatchMode::normal, {unlocking, paying});
        config.challengesData.Add(MatchMode::bossFight, {bossFight});
        for (auto* r : {gold, gems}) record().resources[Key(*r)] = 0;
        for (auto* o : {rock, tree, cave}) record().unlockedObjects[Key(*o)] = EnemyDataSO::EnemySaveData(0);
        record().selectedObject = Key(*rock);

        // Config and record are filled by now, so the manager and the screen start with the
        // objects, rungs and selection in place.
        manager = GameObject::Create("challenges")->AddComponent<ChallengeManager>();
        ChallengeScreenBuilder::Build();
        // The argument lets the search find inactive objects; the screen is closed at this point
        // and would be missed without it.
        ui = engine::Scene::FindObjectOfType<ChallengeUI>(true);
        ASSERT_NE(ui, nullptr);
    }

    // Creates an ordinary object and appends it to the config. Its base reward of 10 gold is the
    // number that the reward of an unlocking win is worked out from.
    EnemyDataSO& Object(const std::string& name) {
        EnemyDataSO& e = Make<EnemyDataSO>(name);
        e.enemyName = name;
        e.baseRewards[gold] = 10;
        e.rewardsGrowFactor[gold] = 1;
        config.objects.push_back(&e);
        return e;
    }

    // Selects the object and rung, then presses the manager's start button, which opens the goal
    // popup. The cooldown is cleared first because a finished challenge starts one, and the
    // manager refuses a new challenge while it runs.
    void Prepare(EnemyDataSO* object, int level = 0) {
        record().selectedObject = Key(*object);
        record().unlockedObjects[Key(*object)].challengeLevel = level;
        manager->cooldownTimer = 0;
        manager->StartChallengeButton();
    }
    // Accepts the goal popup through the screen's own button, so the screen and the manager both
    // move on to the running challenge.
    void Run(EnemyDataSO* object, int level = 0) {
        Prepare(object, level);
        ui->StartChallengeButton();
    }
    // Raises the summon event directly with a null creature: a catch is counted by the event
    // alone, and no creature has to exist in the scene.
    static void Catch(int n = 1) {
        for (int i = 0; i < n; ++i) RaiseEvent(Creature::OnCreatureSummoned, nullptr);
    }

    // Asks for the state in the hierarchy, so a part that is switched on inside a closed screen
    // counts as hidden. A null pointer counts as hidden too.
    bool Visible(GameObject* go) const { return go && go->activeInHierarchy(); }
    bool Visible(engine::Component* c) const { return c && c->gameObject()->activeInHierarchy(); }

    // Reads the amounts from the cells on display at the time of the call, so cells left over from
    // an earlier win would turn up here.
    std::vector<std::string> RewardTexts() const {
        std::vector<std::string> out;
        for (RewardCell* cell : Shown<RewardCell>(ui->rewardsCellsParent->gameObject()))
            out.push_back(cell->amountText->text);
        return out;
    }

    ResourceDataSO* gold = nullptr;
    ResourceDataSO* gems = nullptr;
    EnemyDataSO* rock = nullptr;
    EnemyDataSO* tree = nullptr;
    EnemyDataSO* cave = nullptr;
    BossDataSO* golem = nullptr;
    NormalChallengeDataSO* unlocking = nullptr;
    NormalChallengeDataSO* paying = nullptr;
    BossFightChallengeSO* bossFight = nullptr;
    ChallengeManager* manager = nullptr;
    ChallengeUI* ui = nullptr;
};

TEST_F(ChallengeScreenTest, NothingShowsUntilAChallengeIsPrepared) {
    EXPECT_FALSE(ui->gameObject()->activeSelf());
    // These look at each part's own flag, not at the hierarchy: a part left switched on would
    // otherwise go unnoticed behind the closed screen.
    for (GameObject* part : {ui->challengeHud, ui->challengeGoalPopup, ui->challengeFailedPopup,
                             ui->challengeCompletedPopup, ui->oneSecondAddedText})
        EXPECT_FALSE(part->activeSelf()) << part->name;
}

// The goal popup announces the object (or its boss), the amount and the whole seconds.
TEST_F(ChallengeScreenTest, GoalPopupAnnouncesTheChallenge) {
    const struct {
        EnemyDataSO* object;
        int level;
        const char* name;
        const char* amount;
        const char* duration;
    } cases[] = {
        {rock, 0, "rock", "x3", "Catch in 30 seconds"},  // 30.9 s drops its fraction
        {rock, 1, "rock", "x5", "Catch in 20 seconds"},
        {cave, 0, "Golem", "", "Defeat Boss in 45 seconds"},
    };
    for (const auto& c : cases) {
        Prepare(c.object, c.level);
        EXPECT_TRUE(Visible(ui->challengeGoalPopup)) << c.duration;
        EXPECT_TRUE(Visible(ui->closePopupButton));
        EXPECT_TRUE(Visible(ui->startChallengeButton));
        EXPECT_FALSE(Visible(ui->challengeHud));
        EXPECT_EQ(ui->challengeNameText->text, c.name);
        EXPECT_EQ(ui->challengeAmountText->text, c.amount);
        EXPECT_EQ(ui->challengeDurationText->text, c.duration);
        // Cancelling closes the screen, so the next case has to open it again by itself.
        ui->CancelChallengeButton();
        EXPECT_FALSE(ui->gameObject()->activeSelf());
        EXPECT_FALSE(manager->challengeStarted);  // cancelling tells the manager nothing
    }
}

TEST_F(ChallengeScreenTest, RunningChallengeShowsTimerCounterAndBonusToast) {
    Run(rock);
    EXPECT_TRUE(manager->challengeStarted);
    EXPECT_FALSE(Visible(ui->challengeGoalPopup));
    EXPECT_TRUE(Visible(ui->challengeHud));
    EXPECT_EQ(ui->challengeBarTimerText->text, "30.9 sec");
    EXPECT_FLOAT_EQ(ui->challengeBarFill->fillAmount(), 1);
    EXPECT_EQ(ui->objectsDestroyedText->text, "0/3 caught");

    // Half a second off 30.9 leaves 30.4; the tolerance on the fill allows for time moving in
    // whole frames.
    Seconds(0.5f);
    EXPECT_EQ(ui->challengeBarTimerText->text, "30.4 sec");
    EXPECT_NEAR(ui->challengeBarFill->fillAmount(), 30.4f / 30.9f, 0.01f);

    Catch();
    EXPECT_EQ(ui->objectsDestroyedText->text, "1/3 caught");
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "+1 second");
    EXPECT_EQ(toast->history.back().messageType, ToastMessageUI::Type::success);
    EXPECT_FALSE(Visible(ui->oneSecondAddedText));
    // The bar takes the new time on the next frame. About 30.4 + 1 = 31.4 s is more than the 30.9
    // s duration, so the fill stops at 1.
    Frames(1);
    EXPECT_FLOAT_EQ(ui->challengeBarFill->fillAmount(), 1);  // the bonus overshoots the full bar
}

// Under ten seconds the bar pulses, again and again until the screen goes away.
TEST_F(ChallengeScreenTest, TimerBarPulsesUnderTenSecondsUntilTheScreenCloses) {
    Run(rock);
    const engine::Color restColor = ui->challengeBarFill->color;
    // Feeding the bar by hand puts the two values close on either side of the ten-second limit,
    // without playing twenty seconds of the challenge.
    ui->UpdateChallengeBar(10.05f);
    EXPECT_FALSE(ui->timeIsRunningOutAnim.IsActive());
    ui->UpdateChallengeBar(9.95f);
    EXPECT_TRUE(ui->timeIsRunningOutAnim.IsActive());
    Frames(10);
    EXPECT_GT(ui->challengeTimerBar->transform().localScale.x, 1.01f);
    // The manager still holds a time near 30 s. Its own timer must be under ten as well, or the
    // updates it sends during the next frames would not ask for another pulse.
    manager->challengeTimer = 9;
    Seconds(0.7f);  // the first pulse is over; the manager's timer updates start the next
    EXPECT_TRUE(ui->timeIsRunningOutAnim.IsActive());
    // Closing in the middle of a pulse has to stop the animation and also put scale and colour
    // back, or the bar would reopen enlarged or tinted.
    ui->gameObject()->SetActive(false);
    EXPECT_FALSE(ui->timeIsRunningOutAnim.IsActive());
    EXPECT_FLOAT_EQ(ui->challengeTimerBar->transform().localScale.x, 1);
    EXPECT_EQ(ui->challengeBarFill->color, restColor);
}

// A win shows the rewards and the unlocked object one second after the end; claiming pays
// and starts the cooldown.
TEST_F(ChallengeScreenTest, WinShowsRewardsAndUnlockAfterOneSecond) {
    Run(rock);
    // Three catches meet targetToReach, which ends the challenge at once with most of the time
    // still left.
    Catch(3);
    EXPECT_FALSE(manager->challengeStarted);
    EXPECT_TRUE(Visible(ui->challengeHud));
    // The two waits bracket the delay: nothing at 0.9 s, the popup by 1.1 s.
    Seconds(0.9f);
    EXPECT_FALSE(Visible(ui->challengeCompletedPopup));
    Seconds(0.2f);
    EXPECT_TRUE(Visible(ui->challengeCompletedPopup));
    EXPECT_FALSE(Visible(ui->challengeFailedPopup));
    EXPECT_EQ(RewardTexts(), (std::vector<std::string>{"300"}));  // an unlocking win pays 30 times the object
    EXPECT_TRUE(Visible(ui->rewardObjectContainer));
    // The preview shows the name of the object after rock in config.objects, in capitals.
    EXPECT_EQ(ui->rewardObjectText->text, "TREE");

    ui->GetRewardsButton();
    EXPECT_FALSE(ui->gameObject()->activeSelf());
    EXPECT_FALSE(ui->challengeHud->activeSelf());
    EXPECT_EQ(record().resources[Key(*gold)], BigNumber(300));
    EXPECT_FLOAT_EQ(manager->cooldownTimer, ChallengeManager::cooldownDuration);
}

// Each win rebuilds the list; the preview needs an unlocking rung and a next object.
TEST_F(ChallengeScreenTest, EachWinRebuildsRewardsAndPreviewOnlyWithANextObject) {
    Run(rock);
    Catch(3);
    Seconds(1.1f);
    ui->GetRewardsButton();

    // The level is given outright, so this run does not depend on what the first win did to the
    // record.
    Run(rock, 1);
    Catch(5);
    Seconds(1.1f);
    // Gold then gems, in the order they were added to the rung. A list that was not cleared would
    // still hold the 300 of the first win.
    EXPECT_EQ(RewardTexts(), (std::vector<std::string>{"7", "2"}));
    EXPECT_FALSE(Visible(ui->rewardObjectContainer));  // this rung unlocks nothing
    ui->GetRewardsButton();

    // The last object of the list has nothing to unlock, even on an unlocking rung.
    bossFight->unlockNewObject = true;
    Run(cave);
    // Ends the fight as won straight through the manager, since no boss is fought in this test.
    manager->EndChallenge(true);
    Seconds(1.1f);
    EXPECT_TRUE(Visible(ui->challengeCompletedPopup));
    EXPECT_FALSE(Visible(ui->rewardObjectContainer));
}

TEST_F(ChallengeScreenTest, GiveUpShowsFailedPopupAndOkStartsCooldown) {
    Run(rock);
    Catch();
    // One catch out of three is short of the target; the challenge ends as lost and the gold stays
    // at 0.
    manager->EndChallenge(false);
    Seconds(1.1f);
    EXPECT_TRUE(Visible(ui->challengeFailedPopup));
    EXPECT_FALSE(Visible(ui->challengeCompletedPopup));
    ui->ChallengeFailedOkButton();
    EXPECT_FALSE(ui->gameObject()->activeSelf());
    EXPECT_FALSE(ui->challengeFailedPopup->activeSelf());
    EXPECT_FLOAT_EQ(manager->cooldownTimer, ChallengeManager::cooldownDuration);
    EXPECT_EQ(record().resources[Key(*gold)], BigNumber(0));
}

// A boss fight hides the counter though the catches still arrive; the next ordinary
// challenge counts again from zero.
TEST_F(ChallengeScreenTest, BossFightHidesCounterAndNextChallengeShowsItAgain) {
    Run(cave);
    EXPECT_TRUE(Visible(ui->challengeHud));
    EXPECT_FALSE(Visible(ui->objectsDestroyedText));
    // The catch must not bring the counter back, yet it still earns its extra second.
    Catch();
    EXPECT_FALSE(Visible(ui->objectsDestroyedText));
    EXPECT_EQ(Toasts().back(), "+1 second");
    manager->EndChallenge(false);
    Seconds(1.1f);
    ui->ChallengeFailedOkButton();

    // Level 1 selects the paying rung, whose target is 5. The counter has to be switched on again
    // here, and the catch made during the boss fight must not show in it.
    Run(tree, 1);
    EXPECT_TRUE(Visible(ui->objectsDestroyedText));
    EXPECT_EQ(ui->objectsDestroyedText->text, "0/5 caught");
}
}  // namespace
