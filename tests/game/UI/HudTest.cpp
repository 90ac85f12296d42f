/*
 * Checks the HUD's challenge button: which objects and rungs it is offered for, what it says, and
 * how it changes while a challenge starts, ends and cools down. The fixture prepares config and
 * record, then creates the ChallengeManager and builds the HUD. The challenge screen is not built
 * here, so the tests call the manager for the steps a player would take there, and raise object
 * changes as events.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ChallengeManager.h"
#include "game/Creature/Creature.h"
#include "game/Data/Bosses/BossDataSO.h"
#include "game/Data/Challenge/BossFightChallengeSO.h"
#include "game/Data/Challenge/NormalChallengeDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/UIType.h"
#include "game/MatchManager.h"
#include "game/Scene/HudBuilder.h"
#include "game/UI/Hud/ChallengeButton.h"
#include "tests/game/UI/ScreensFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
using engine::GameObject;

// The HUD as the scene builds it, over three objects (the second a boss object) with one
// ordinary and one boss rung.
class HudTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::Canvas::screenSize = {1125, 2436};
        // The order matters: tree has to be last, because the last object is offered no challenge,
        // and cave sits before it so that its boss rung can be offered.
        for (const char* name : {"rock", "cave", "tree"}) {
            EnemyDataSO& e = Make<EnemyDataSO>(name);
            e.enemyName = name;
            config.objects.push_back(&e);
            record().unlockedObjects[Key(e)] = EnemyDataSO::EnemySaveData(0);
        }
        config.objects[1]->isDynamic = true;
        config.objects[1]->bossData = &Make<BossDataSO>("golem");
        auto& normal = Make<NormalChallengeDataSO>("normal");
        normal.targetToReach = 12;
        normal.duration = 30;
        config.challengesData.Add(MatchMode::normal, {&normal});
        config.challengesData.Add(MatchMode::bossFight, {&Make<BossFightChallengeSO>("boss")});
        record().selectedObject = Key(*config.objects[0]);
        // Walks the enum by number from 0 up to adsTimerBar and marks each entry active, so no
        // part of the HUD is hidden by config. A value placed after adsTimerBar would be left out.
        for (int t = 0; t <= static_cast<int>(UIType::adsTimerBar); ++t)
            config.uiActiveState.Add(static_cast<UIType>(t), true);
        manager = GameObject::Create("challenges")->AddComponent<ChallengeManager>();
        HudBuilder::Build();
        button = engine::Scene::FindObjectOfType<ChallengeButton>(true);
        ASSERT_NE(button, nullptr);
    }

    static bool Visible(GameObject* go) { return go->activeInHierarchy(); }
    static bool Visible(engine::Component* c) { return c->gameObject()->activeInHierarchy(); }

    ChallengeManager* manager = nullptr;
    ChallengeButton* button = nullptr;
};

// The button offers the object's next rung, and hides for the last object and for an object
// whose ladder is climbed; an object the record does not know leaves it as it was.
TEST_F(HudTest, ChallengeButtonFollowsTheObjectsLadder) {
    const struct {
        int object;
        int level;
        bool visible;
        const char* text;
    } cases[] = {
        {0, 0, true, "x12\nChallenge"},
        {1, 0, true, "Challenge\nBoss"},
        {0, 1, false, nullptr},  // every rung won
        {2, 0, false, nullptr},  // the last object has no challenge
    };
    // Each list holds one rung, so level 0 still has a challenge to offer and level 1 is already
    // past the end.
    for (const auto& c : cases) {
        EnemyDataSO* object = config.objects[c.object];
        record().unlockedObjects[Key(*object)].challengeLevel = c.level;
        // Starts each case in the opposite state, so the expected one has to come from the event.
        // For the visible cases this means that the button must react while its object is
        // inactive.
        button->gameObject()->SetActive(!c.visible);
        RaiseEvent(MatchManager::OnObjectChanged, object);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.visible) << object->enemyName << " level " << c.level;
        if (c.text) {
            EXPECT_EQ(button->buttonText->text, c.text);
        }
    }

    // This object is in neither config.objects nor the record. The rock is announced first to give
    // the button a known state, which the second event must leave alone.
    EnemyDataSO& stranger = Make<EnemyDataSO>("stranger");
    record().unlockedObjects[Key(*config.objects[0])].challengeLevel = 0;
    RaiseEvent(MatchManager::OnObjectChanged, config.objects[0]);
    RaiseEvent(MatchManager::OnObjectChanged, &stranger);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->buttonText->text, "x12\nChallenge");
}

TEST_F(HudTest, ChallengeButtonWithASingleObjectIsHidden) {
    // With one object left, the first is also the last, so the rule for the last object hides the
    // button.
    config.objects.resize(1);
    RaiseEvent(MatchManager::OnObjectChanged, config.objects[0]);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

// Ready → running (give-up) → result shown (unchanged) → cooling down → ready.
TEST_F(HudTest, ChallengeButtonRunsThroughItsStates) {
    EXPECT_TRUE(Visible(button->challengeButton));
    EXPECT_FALSE(Visible(button->giveUpButton));
    EXPECT_FALSE(Visible(button->cooldownTimerText));

    // Starting takes two calls: the first prepares the challenge, the second sets it running, as
    // the goal popup's button would.
    manager->StartChallengeButton();
    manager->StartChallenge();
    EXPECT_FALSE(Visible(button->challengeButton));
    EXPECT_TRUE(Visible(button->giveUpButton));

    button->GiveUpButton();
    EXPECT_FALSE(manager->challengeStarted);
    EXPECT_FALSE(Visible(button->challengeButton));  // still the running look until the player continues
    EXPECT_TRUE(Visible(button->giveUpButton));

    // The cooldown begins with this call, not with giving up, and the countdown takes the place of
    // the button's text.
    manager->ContinueAfterEndChallenge();
    EXPECT_TRUE(Visible(button->challengeButton));
    EXPECT_TRUE(Visible(button->cooldownTimerText));
    EXPECT_FALSE(Visible(button->buttonText));
    EXPECT_FALSE(Visible(button->giveUpButton));
    // The countdown is shown in whole seconds, without the fraction that 18.2 s leaves.
    Seconds(18.2f);
    EXPECT_EQ(button->cooldownTimerText->text, "42sec");

    manager->StartChallengeButton();  // still cooling down
    EXPECT_EQ(Toasts().back(), "Please wait cooldown time");
    // Both waits add up to 60.2 s, by which time the cooldown must be over. The refused start in
    // between must not have restarted it.
    Seconds(42);
    EXPECT_FALSE(Visible(button->cooldownTimerText));
    EXPECT_TRUE(Visible(button->buttonText));
    EXPECT_TRUE(Visible(button->challengeButton));
}
}  // namespace
