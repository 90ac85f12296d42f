/*
 * Tests what becomes of a summoned creature: the delay and unveiling once its value is full, the
 * jump and walk that follow, the attack on a boss, and removal when a challenge starts. The tests
 * mostly pour power in through Summon directly instead of holding the pointer, then step frames of
 * 0.02 s. Expected times are therefore frame counts or carry a tolerance of about one frame. Where
 * frames run past the removal of a creature, its end is watched through a weak pointer, because
 * the raw pointer may no longer be read by then.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Creature/CreatureAnimations.h"
#include "game/Data/Challenge/BossFightChallengeSO.h"
#include "tests/game/Match/LoopFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
using CreatureState = Creature::State;

class CreatureTest : public LoopFixture {
protected:
    // Children are addressed by index, so these checks depend on the order in which the template
    // puts them under graphics.
    bool Shown(Creature* c, int child) { return c->graphics->GetChild(child)->gameObject()->activeSelf(); }
};

TEST_F(CreatureTest, CompletesAfterTheDelayThenUnveilsJumpsOutAndWalksOff) {
    BuildPlay();
    Creature* c = Current();
    int summoning = 0;
    Creature::OnCreatureSummoning.Subscribe([&](float, BigNumber, engine::Transform*) { ++summoning; });
    EXPECT_FALSE(Shown(c, 0));

    // Power past the hit points is cut off; later calls change and raise nothing.
    c->Summon(5000);
    c->Summon(10);
    EXPECT_EQ(c->summoningValue, 1000);
    EXPECT_EQ(c->NormalizedSummoning(), 1.0f);
    EXPECT_EQ(summoning, 1);

    // 17 frames end at 0.34 s and the next one at 0.36 s, so the two counts pin completion to that
    // single frame.
    Frame(17);  // 0.34 s
    EXPECT_EQ(Count("summoned"), 0);
    Frame();
    EXPECT_EQ(Count("summoned"), 1);
    EXPECT_TRUE(Shown(c, 0));
    EXPECT_FALSE(Shown(c, 1));
    // The finished creature stays the current one while it is unveiled; its successor comes only
    // after that.
    EXPECT_EQ(Current(), c);

    const engine::Vector3 start = c->transform().position();
    Frame(20);  // the 0.4 s unveiling: then the next object is placed and the jump begins
    ASSERT_NE(Current(), c);
    // A negative x scale mirrors the graphics for the way out.
    EXPECT_LT(c->graphics->localScale.x, 0);
    EXPECT_EQ(c->graphics->localScale.z, 0);

    float highest = start.y;
    // The predicate runs before each frame and once more after the last, so it can sample the
    // height along the whole jump as well as detect the landing.
    FramesUntil(
        [&] {
            highest = std::max(highest, c->transform().position().y);
            return c->currentState == CreatureState::walking;
        },
        40);
    EXPECT_NEAR(c->transform().position().x, start.x + 2, 1e-3);
    EXPECT_NEAR(c->transform().position().y, player->transform().position().y, 1e-3);
    EXPECT_GT(highest, start.y + 1.5f);
    EXPECT_EQ(c->creatureAnimations->track.animation, "run");
    EXPECT_TRUE(c->shadow->activeSelf());

    const std::weak_ptr<engine::Component> alive = c->weak();
    // The jump ended 2 units from the start. 49 frames, or 0.98 s, of walking add about 4 more,
    // and two further frames are enough for the creature to be gone.
    Frame(49);
    EXPECT_NEAR(c->transform().position().x, start.x + 6, 0.1);
    Frame(2);
    EXPECT_TRUE(alive.expired());
}

// The expected times follow from attackDelay = 0.5: hit i lands at 0.4 + i * 0.5, and the boss
// strikes back at attackCount * 0.5. Three attacks give 0.4, 0.9, 1.4 and then 1.5.
struct AttackCase {
    int attackCount;
    std::vector<float> hits;  // seconds after the attack point is reached
    float strikeBack;
};

TEST_F(CreatureTest, InABossFightHitsLandOnScheduleAndTheBossStrikesBack) {
    const AttackCase cases[] = {
        {3, {0.4f, 0.9f, 1.4f}, 1.5f}, {0, {}, 0.0f},  // nothing to land: the boss strikes back at once
    };
    for (const AttackCase& ac : cases) {
        SCOPED_TRACE(ac.attackCount);
        // The framework has already run SetUp once and runs TearDown once more at the end, so both
        // have to bear repeated calls. Changes to the object come after this call because it makes
        // a new one.
        SetUp();
        object->attackCount = ac.attackCount;
        object->attackDelay = 0.5f;
        auto& challenge = Make<BossFightChallengeSO>("fight" + std::to_string(ac.attackCount));
        challenge.bossHp = 1000;
        challenge.creatureAttack = 7;
        challenge.valuesScaleFactor = 2;
        BuildPlay();
        RaiseEvent(ChallengeManager::OnChallengeStarted, &challenge, MatchMode::bossFight);
        Frame();
        Boss* boss = match->currentBoss;
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->hp, 1000);  // the first object: the factor counts 0 times

        Creature* c = Current();
        // -1 means not seen yet. Zero cannot serve, since with no attacks the strike back comes 0
        // s after the attack point.
        float reached = -1, struckBack = -1;
        std::vector<float> hits;
        c->OnAttackPointReached.Subscribe([&] { reached = engine::Time::time(); });
        boss->OnGetDamage.Subscribe([&](BigNumber d) {
            EXPECT_EQ(d, 7);
            hits.push_back(engine::Time::time() - reached);
        });
        c->Summon(1e9);
        FramesUntil(
            [&] {
                // Keeps only the first moment at which the boss is seen attacking.
                if (struckBack < 0 && boss->isAttacking) struckBack = engine::Time::time() - reached;
                return c->currentState == CreatureState::dead;
            },
            300);
        ASSERT_GE(reached, 0);
        ASSERT_EQ(hits.size(), ac.hits.size());
        for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i], ac.hits[i], dt + 1e-3);
        EXPECT_NEAR(struckBack, ac.strikeBack, dt + 1e-3);
        // Three hits of 7 leave 979; no hits leave the full 1000.
        EXPECT_EQ(boss->currentHp, 1000 - 7 * ac.attackCount);
        // Dead 0.4 s after the strike back, which then ends; the creature goes after its death.
        EXPECT_FALSE(boss->isAttacking);
        EXPECT_EQ(c->creatureAnimations->track.timeScale, 2);  // the hit shows death at double speed
        const std::weak_ptr<engine::Component> alive = c->weak();
        FramesUntil([&] { return alive.expired(); }, 200);
        EXPECT_TRUE(alive.expired());
        TearDown();
    }
}

// Two hits of 7 use up the 14 hit points, so the other three of the five attacks must do no damage
// and raise no second death. The creature then stays on the field in its attacking state.
TEST_F(CreatureTest, ACreatureStopsStrikingADeadBoss) {
    object->attackCount = 5;
    auto& challenge = Make<BossFightChallengeSO>("fight");
    challenge.bossHp = 14;
    challenge.creatureAttack = 7;
    challenge.valuesScaleFactor = 1;
    BuildPlay();
    RaiseEvent(ChallengeManager::OnChallengeStarted, &challenge, MatchMode::bossFight);
    Frame();
    Boss* boss = match->currentBoss;
    int deaths = 0, damage = 0;
    Boss::OnBossDeath.Subscribe([&] { ++deaths; });
    boss->OnGetDamage.Subscribe([&](BigNumber) { ++damage; });
    Creature* c = Current();
    c->Summon(1e9);
    // 250 frames are 5 s, which leaves room for further strikes to show up if they were made.
    Frame(250);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(damage, 2);
    EXPECT_EQ(boss->currentHp, 0);
    EXPECT_FALSE(boss->isAttacking);
    EXPECT_EQ(c->currentState, CreatureState::attacking);
    EXPECT_FALSE(c->isDestroyed());
}

// The callback of the ignored call is dropped, not queued: second stays 0 even after the first
// flash has ended.
TEST_F(CreatureTest, ASecondHitFlashDuringTheFirstIsIgnored) {
    BuildPlay();
    Creature* c = Current();
    int first = 0, second = 0;
    c->GetHitAnimation([&] { ++first; });
    c->GetHitAnimation([&] { ++second; });
    Frame(15);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_NEAR(c->fillPhase, 0, 1e-4);  // white and back
    EXPECT_EQ(c->creatureAnimations->track.animation, "idle");
}

TEST_F(CreatureTest, AChallengeStartRemovesOnlyCreaturesUnderWay) {
    BuildPlay();
    Creature* walker = Current();
    walker->Summon(1e9);
    Frame(60);
    ASSERT_EQ(walker->currentState, CreatureState::walking);
    // Built by hand and unknown to the match, so what happens to these two depends on their own
    // reaction to the event. A single point of power out of 1000 is what separates touched from
    // untouched.
    Creature* untouched = CreatureTemplate::Build(nullptr)->GetComponent<Creature>();
    untouched->enemyDataSO = object;
    Creature* touched = CreatureTemplate::Build(nullptr)->GetComponent<Creature>();
    touched->enemyDataSO = object;
    touched->Summon(1);

    RaiseEvent(ChallengeManager::OnChallengeStarted, nullptr, MatchMode::normal);
    // No frame runs after the event, so the removed creatures can still be asked for their state.
    EXPECT_TRUE(walker->isDestroyed());
    EXPECT_TRUE(touched->isDestroyed());
    EXPECT_FALSE(untouched->isDestroyed());
}
}  // namespace
