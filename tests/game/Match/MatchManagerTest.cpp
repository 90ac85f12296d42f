/*
 * Tests which object the match puts on the field, where it stands, and what completing it pays.
 * Modes are switched by raising the challenge events directly or by calling BankModeManager,
 * without the screens that would do it in play. Many checks follow such a call with no frame in
 * between, because the match replaces creatures and bosses within the call itself. Completing an
 * object does take time, which Complete steps through.
 */
#include <gtest/gtest.h>

#include "game/BankModeManager.h"
#include "game/Data/Challenge/BossFightChallengeSO.h"
#include "tests/game/Match/LoopFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
class MatchManagerTest : public LoopFixture {
protected:
    // Completes the object on the field and runs until the next one is placed.
    Creature* Complete() {
        Creature* c = Current();
        // Far above the hit points of every object here, so one call completes it. The successor
        // comes after the delay and the unveiling, under 1 s, so 100 frames suffice. The returned
        // creature has left the field but may still be on its way out.
        c->Summon(1e12);
        FramesUntil([&] { return Current() != c; }, 100);
        return c;
    }
    double Gold() { return static_cast<double>(record().resources[Key(*gold)]); }

    // The scale factor of 1 leaves hit points and attack at the values given here. Tests that
    // raise both the start and the end keep the reference, so both events name the same challenge.
    BossFightChallengeSO& Fight() {
        auto& challenge = Make<BossFightChallengeSO>("fight");
        challenge.bossHp = 100;
        challenge.creatureAttack = 1;
        challenge.valuesScaleFactor = 1;
        return challenge;
    }
};

TEST_F(MatchManagerTest, TheObjectsTemplateSetsItsPlaceAndPedestal) {
    prefabs = nullptr;
    BuildPlay();
    // Wraps the ordinary template and changes only size and distance, so a different place on the
    // field can come only from these two values.
    prefabs->Register("big", [](engine::Transform* parent) {
        engine::GameObject* go = CreatureTemplate::Build(parent);
        Creature* c = go->GetComponent<Creature>();
        c->circleSizeMultiplier = 1.5f;
        c->spawnDistanceFromPlayer[MatchMode::normal] = 4;
        return go;
    });
    EnemyDataSO& big = Object("big", 10, 1);
    big.enemyPrefab = "big";
    match->SelectNewObject(&big);

    const engine::Vector3 scale = match->pedestal->localScale;
    EXPECT_FLOAT_EQ(scale.x, 1);
    EXPECT_FLOAT_EQ(scale.y, 1);
    EXPECT_FLOAT_EQ(scale.z, 0);
    // Reads the player's own position instead of assuming 0, since the distance of 4 counts from
    // there.
    const float x = player->transform().position().x + 4;
    EXPECT_FLOAT_EQ(match->CreatureSpawnPoint()->position().x, x);
    EXPECT_FLOAT_EQ(match->pedestal->position().x, x);
    EXPECT_FLOAT_EQ(Current()->transform().position().x, x);
}

TEST_F(MatchManagerTest, SelectingAnotherObjectDiscardsTheProgress) {
    BuildPlay();
    EnemyDataSO& other = Object("other", 10, 1);
    Current()->Summon(500);
    Creature* old = Current();
    // Drops what BuildPlay logged, so the comparison below covers the selection alone: no summon
    // and no reward may come with it.
    events.clear();
    match->SelectNewObject(&other);
    EXPECT_TRUE(old->isDestroyed());
    EXPECT_EQ(Current()->enemyDataSO, &other);
    EXPECT_EQ(Current()->summoningValue, 0);
    EXPECT_EQ(record().selectedObject, Key(other));
    EXPECT_TRUE(saves->IsDirty());
    EXPECT_EQ(events, (std::vector<std::string>{"objectChanged"}));
}

TEST_F(MatchManagerTest, RewardsPassThroughTheAcquisitionStat) {
    auto& acquisition = Stat<PlayerStatDataSO>("goldAcquisition", PlayerStatType::goldAcquisition, 3);
    gold->acquisitionStat = &acquisition;
    BuildPlay();
    Complete();
    Complete();
    // Two objects at 10 gold each, times the acquisition value of 3, make 60. The analytics check
    // after it expects one record per completed object.
    EXPECT_DOUBLE_EQ(Gold(), 60);
    ASSERT_EQ(ZTAnalytics::Recorded().size(), 2u);
}

TEST_F(MatchManagerTest, BankModePaysNothingUntilItsLastObject) {
    EnemyDataSO& bankObject = Make<EnemyDataSO>("bank");
    bankObject.baseDefense = 10;
    bankObject.baseRewards[gold] = 1000;
    bankObject.rewardsGrowFactor[gold] = 1;
    config.bankModeObject = &bankObject;
    BuildPlay();
    auto* bank = engine::GameObject::Create("bank")->AddComponent<BankModeManager>();

    // Announced before the flag is set: the selected object is placed afresh.
    Current()->Summon(300);
    bank->SetBankModeState(true);
    EXPECT_EQ(Current()->enemyDataSO, object);
    EXPECT_EQ(Current()->summoningValue, 0);
    EXPECT_EQ(events.back(), "objectChanged");

    // This is still the selected object, but the flag is set by the time it completes, so its 10
    // gold is not paid either.
    Complete();
    EXPECT_EQ(Current()->enemyDataSO, &bankObject);
    Complete();
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(ZTAnalytics::Recorded().empty());

    // The end is announced with the flag still set: one more bank object, paid as ordinary.
    bank->SetBankModeState(false);
    EXPECT_EQ(Current()->enemyDataSO, &bankObject);
    // The flag is off when this last bank object completes, so its 1000 gold is paid, and the
    // selected object returns to the field after it.
    Complete();
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Current()->enemyDataSO, object);
    ASSERT_EQ(ZTAnalytics::Recorded().size(), 1u);
    EXPECT_EQ(ZTAnalytics::Recorded()[0].eventId, "Creature_Summoned:-1");  // not in the object list
}

TEST_F(MatchManagerTest, BossAttackPointsAreHandedOutInTurn) {
    BuildPlay();
    RaiseEvent(ChallengeManager::OnChallengeStarted, &Fight(), MatchMode::bossFight);
    ASSERT_NE(match->currentBoss, nullptr);
    std::vector<int> order;
    // Each call moves on to the next point, so asking is not free of effect. With three points the
    // fourth call starts again at 0.
    for (int i = 0; i < 5; ++i) order.push_back(match->AttackPoint()->GetSiblingIndex());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(MatchManagerTest, AChallengeEndKeepsTheBossUntilThePlayerContinues) {
    BuildPlay();
    BossFightChallengeSO& fight = Fight();
    RaiseEvent(ChallengeManager::OnChallengeStarted, &fight, MatchMode::bossFight);
    Frame();
    EXPECT_EQ(match->currentMatchMode, MatchMode::bossFight);
    EXPECT_EQ(Current()->transform().parent(), match->creatureSpawnPoint[MatchMode::bossFight]);
    Boss* boss = match->currentBoss;
    EXPECT_FLOAT_EQ(match->bossSpawnPoint->position().x,
                    player->transform().position().x + boss->spawnDistanceFromPlayer);

    RaiseEvent(ChallengeManager::OnChallengeEnded, &fight, object, false);
    // The end clears only the creature. The boss stays, and the mode goes back to normal only with
    // the continue event.
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(match->currentBoss, boss);
    EXPECT_FALSE(boss->isDestroyed());

    RaiseEvent(ChallengeManager::OnContinueAfterChallengeEnded);
    // Still readable because no frame has run since the event.
    EXPECT_TRUE(boss->isDestroyed());
    EXPECT_EQ(match->currentBoss, nullptr);
    EXPECT_EQ(match->currentMatchMode, MatchMode::normal);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->transform().parent(), match->creatureSpawnPoint[MatchMode::normal]);
}

TEST_F(MatchManagerTest, BadDesignDataNeverEmptiesTheFieldOrCrashes) {
    object->enemyPrefab = "no such template";
    BuildPlay();
    // An unknown template name costs only a warning: a creature is placed all the same.
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::warning, "no such template"));

    // A key whose guid belongs to no data. Here there is nothing to place, so the field does stay
    // empty and an error names the field of the record.
    record().selectedObject = SaveScriptable<EnemyDataSO>("missing");
    match->RemoveCreature();
    match->SpawnCreature();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::error, "selectedObject"));
    // With no creature on the field, holding the pointer must leave the player idle instead of
    // starting a summon.
    Hold(3);  // nothing to summon
    EXPECT_EQ(player->summoningState, PlayerController::SummoningState::idle);
}
}  // namespace
