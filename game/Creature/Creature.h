#pragma once
// The object on the play field that the wizard summons. It collects power up to its hit
// points, then comes alive: it unveils, jumps out and walks off, or in a boss fight walks to
// its attack point, strikes the boss and is struck back.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/Creature/CreatureEvents.h"
#include "game/Data/MatchMode.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/SDictionary.h"

class Boss;
class ChallengeDataSO;
class CreatureAnimations;
class CreatureRecompose;
class EnemyDataSO;

namespace engine {
class Material;
class SkeletonRenderer;
class SortingGroup;
}  // namespace engine

class Creature : public engine::Component, public CreatureEvents {
public:
    enum class State : std::int32_t { summoning = 0, walking = 1, attacking = 2, dead = 3 };

    // OnCreatureSpawned, OnCreatureSummoning, OnCreatureSummoned: see CreatureEvents.

    // Child 0 the full animated creature, child 1 a second picture hidden on completion,
    // and a child "Shadow".
    engine::Transform* graphics = nullptr;
    engine::Transform* attackPoint = nullptr;
    EnemyDataSO* enemyDataSO = nullptr;
    State currentState = State::summoning;
    CreatureRecompose* creatureRecompose = nullptr;
    CreatureAnimations* creatureAnimations = nullptr;
    // Draw order of the whole creature; later attack points draw in front.
    engine::SortingGroup* sortingGroup = nullptr;
    engine::GameObject* shadow = nullptr;
    BigNumber summoningValue = 0;
    float circleSizeMultiplier = 1;
    float cameraSize = 8.5f;
    float cameraYPos = 0;
    SDictionary<MatchMode, float> spawnDistanceFromPlayer;

    engine::Event<> OnSummoned;
    engine::Event<> OnAttackPointReached;
    // attacks left, attack delay
    engine::Event<int, float> OnAttackDelivered;
    engine::TweenHandle hitAnimation;
    // The hit flash ("_FillPhase" of the fill material): 0 normal, 1 white.
    float fillPhase = 0;
    // The colour-shifting look of an attacking creature.
    bool enableShifting = false;
    // The renderer of the skeleton that CreatureAnimations plays, if there is one.
    engine::SkeletonRenderer* skeletonRenderer = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    float NormalizedSummoning() const;

    void Summon(BigNumber summonValue);
    engine::Routine SummoningCompleted_CO(float delay);
    engine::Routine UnlockFullGraphic();
    void WalkToTarget();
    void AttackPointReached();
    void ExitPointReached();
    engine::Routine Attack_CO();
    engine::Routine Attack(Boss* boss, int attacksLeft, float attackDelay);
    void AttackCompleted();
    void GetHitAnimation(std::function<void()> OnComplete);
    engine::Vector2 GetAttackPos(engine::Transform* bossAttackPoint) const;
    void ComboEffect();
    // Overrides the renderer's shared material with a fill material (the flash draws through it).
    void SetFillMaterial(engine::SkeletonRenderer* renderer);

    void Setup(EnemyDataSO* data);
    void SetupRefs(engine::Transform* graphicsRef, engine::Transform* attackPointRef);

    void OnChallengeStarted(ChallengeDataSO* challengeDataSO, MatchMode matchMode);
    void OnChallengeEnded(ChallengeDataSO* challengeDataSO, EnemyDataSO* creature, bool challengeWon);
    void OnContinueAfterChallengeEnded();
    void OnBossDeath();

private:
    void StopTweens();
    void RaiseSortingOrder(int by);

    engine::Subscriptions subscriptions_;
    engine::Subscriptions bossFightSubscriptions_;
    std::shared_ptr<engine::Material> fillMaterial_;
};
