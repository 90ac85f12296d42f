#include "game/Boss/Boss.h"

#include <cmath>

#include "game/Data/Challenge/BossFightChallengeSO.h"

void Boss::Setup(const BossFightChallengeSO* challenge, int creatureIndex) {
    if (!challenge) return;
    // Single precision on purpose: the fight grows with the object exactly as designed.
    const float multiplier = std::pow(static_cast<float>(challenge->valuesScaleFactor), static_cast<float>(creatureIndex));
    damage = BigNumber(challenge->creatureAttack) * BigNumber(multiplier);
    hp = BigNumber(challenge->bossHp) * BigNumber(multiplier);
    currentHp = hp;
}

void Boss::SetupRefs(engine::Transform* graphicsRef, engine::Transform* attackPointsParentRef) {
    graphics = graphicsRef;
    attackPointsParent = attackPointsParentRef;
}

void Boss::GetDamage() {
    if (isDead) return;
    currentHp = BigNumber::Max(currentHp - damage, 0);
    OnGetDamage.Invoke(damage);
    if (currentHp <= 0) BossDeath();
}

void Boss::Attack() { isAttacking = true; }

void Boss::BossDeath() {
    OnBossDeath.Invoke();
    isDead = true;
}
