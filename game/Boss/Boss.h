#pragma once
// The boss of a boss-fight challenge: hit points, the damage of one creature strike, the
// strike back and its death. Skeleton for now: the numbers and the flags that creatures and
// the match flow rely on; the boss work adds its animations, hit flash, sounds and bar.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Utility/BigNumber/BigNumber.h"

class BossFightChallengeSO;

class Boss : public engine::Component {
public:
    engine::Transform* graphics = nullptr;
    // Its children are where creatures stand to strike, handed out in turn.
    engine::Transform* attackPointsParent = nullptr;
    bool isAttacking = false;
    BigNumber hp = 50;
    BigNumber currentHp = 0;
    bool isDead = false;
    float spawnDistanceFromPlayer = 4.5f;
    float cameraSize = 11.5f;
    float cameraYPos = 3;
    BigNumber damage = 0;

    engine::Event<BigNumber> OnGetDamage;
    static inline engine::Event<> OnBossDeath;

    float NormalizedHp() const { return static_cast<float>(currentHp / hp); }

    // `creatureIndex` is the object's place in the object list.
    void Setup(const BossFightChallengeSO* bossFightChallengeSO, int creatureIndex);
    void SetupRefs(engine::Transform* graphicsRef, engine::Transform* attackPointsParentRef);
    // One creature strike.
    void GetDamage();
    // The strike back after a creature's last hit; the creature clears isAttacking.
    void Attack();
    void BossDeath();
};
