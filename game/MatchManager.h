#pragma once
// Runs the play field: places the object to summon, pays its reward and places the next at
// once, switches to and from boss fights, swaps in the bank object, follows the player's
// choice of object, and hands out the boss's attack points in turn.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Creature/CreatureMatch.h"
#include "game/Data/MatchMode.h"
#include "game/Utility/LiveInstance.h"
#include "game/Utility/SDictionary.h"

class Boss;
class ChallengeDataSO;
class Creature;
class EnemyDataSO;

class MatchManager : public engine::Component, public CreatureMatch, private LiveInstance<MatchManager> {
public:
    using MatchMode = ::MatchMode;

    MatchMode currentMatchMode = MatchMode::normal;
    static MatchManager* Instance() { return LiveInstance<MatchManager>::Live(); }
    SDictionary<MatchMode, engine::Transform*> creatureSpawnPoint;
    engine::Transform* bossSpawnPoint = nullptr;
    engine::Transform* pedestal = nullptr;
    // Template name of the particle placed on a creature when it is hit; empty for none.
    std::string hitParticle;
    int lastAttackPointIndex = 0;
    static inline engine::OwnedEvent<MatchManager, EnemyDataSO*> OnObjectChanged;
    Creature* currentCreature = nullptr;
    Boss* currentBoss = nullptr;

    engine::Transform* CreatureSpawnPoint() const;
    engine::Transform* BossSpawnPoint() const { return bossSpawnPoint; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnCreature();
    void SpawnBoss(ChallengeDataSO* challengeDataSO);
    void SummoningCompleted(Creature* creature) override;
    void GiveReward(Creature* creature);
    void SelectNewObject(EnemyDataSO* enemyDataSO);
    void RemoveCreature();
    void RemoveBoss();
    engine::Transform* AttackPoint() override;

    // What the creatures on the field ask of the match.
    bool BossFight() const override { return currentMatchMode == MatchMode::bossFight; }
    Boss* CurrentBoss() const override { return currentBoss; }
    Creature* CurrentCreature() const override { return currentCreature; }
    const std::string& HitParticle() const override { return hitParticle; }
    float GroundY(float fallback) const override;
    void CreatureDestroyed(Creature* creature) override;

    void OnChallengeStarted(ChallengeDataSO* challengeDataSO, MatchMode matchMode);
    void OnChallengeEnded(ChallengeDataSO* challengeDataSO, EnemyDataSO* enemyDataSO,
                          bool challengeCompleted);
    void OnContinueAfterChallengeEnded();
    void OnBankModeStarted();
    void OnBankModeEnded();

    // Clones the named template under `parent`; an unknown name (logged once) falls back to
    // the plain template the scene registers under `plainName`, so that bad design data never
    // empties the field. Null only when the registry has neither.
    static engine::GameObject* InstantiateTemplate(const std::string& name, engine::Transform* parent,
                                                   const char* plainName);

private:
    EnemyDataSO* SelectedObject() const;
    float PlayerX() const;

    engine::Subscriptions subscriptions_;
    engine::SubscriptionId challengeEndedId_ = 0;
    engine::SubscriptionId continueId_ = 0;
    engine::SubscriptionId bankEndedId_ = 0;
};
