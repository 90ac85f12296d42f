/*
 * Scales the boss to the object being fought, takes creature strikes until its hit points run out,
 * then announces its death. Setup has to run before the first strike, since currentHp starts at 0.
 * GetDamage subtracts a fixed damage per strike, tells listeners and calls BossDeath at zero; once
 * isDead is set, further strikes are ignored. The hit flash is a tween on a copy of the skeleton's
 * material.
 */
#include "game/Boss/Boss.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/tween/Tween.h"
#include "game/Audio/AudioManager.h"
#include "game/Creature/CreatureAnimations.h"
#include "game/Data/Challenge/BossFightChallengeSO.h"

void Boss::Awake() {
    bossAnimations = gameObject()->AddComponent<CreatureAnimations>();
    if (graphics)
        skeletonRenderer = graphics->gameObject()->GetComponentInChildren<engine::SkeletonRenderer>(true);
}

void Boss::Start() {
    SetFillMaterial();
    if (bossAnimations) bossAnimations->PlayIdleAnimation();
}

void Boss::OnDestroy() {
    hitAnimation.Kill();
    hitAnimation = {};
}

void Boss::Setup(const BossFightChallengeSO* challenge, int creatureIndex) {
    if (!challenge) return;
    // Single precision on purpose: the fight grows with the object exactly as designed.
    const float multiplier =
        std::pow(static_cast<float>(challenge->valuesScaleFactor), static_cast<float>(creatureIndex));
    // Damage and hit points share one multiplier, so a higher index makes the numbers bigger but
    // not the number of strikes. With a scale factor of 2 and index 3 it is 8, and 50 hit points
    // become 400.
    damage = BigNumber(challenge->creatureAttack) * BigNumber(multiplier);
    hp = BigNumber(challenge->bossHp) * BigNumber(multiplier);
    currentHp = hp;
}

void Boss::SetupRefs(engine::Transform* graphicsRef, engine::Transform* attackPointsParentRef) {
    graphics = graphicsRef;
    attackPointsParent = attackPointsParentRef;
}

void Boss::SetFillMaterial() {
    fillMaterialSet = true;
    if (skeletonRenderer) {
        if (!skeletonRenderer->material) skeletonRenderer->material = engine::Material::Create();
        // The flash writes to a copy, so other renderers using the original material don't turn
        // white with this boss.
        fillMaterial_ = std::make_shared<engine::Material>(*skeletonRenderer->material);
        fillMaterial_->name = skeletonRenderer->material->name + " (Fill)";
        skeletonRenderer->customMaterialOverride[skeletonRenderer->material] = fillMaterial_;
    }
    SetFillPhase(0);
}

void Boss::SetFillPhase(float value) {
    fillPhase = value;
    if (fillMaterial_) fillMaterial_->SetFloat(engine::Material::FillPhase, value);
}

void Boss::GetDamage() {
    if (isDead) return;
    GetDamageAnimation();
    currentHp = BigNumber::Max(currentHp - damage, 0);
    // Raised after currentHp drops and before BossDeath, so listeners read the new value and still
    // get the final strike.
    OnGetDamage.Invoke(damage);
    if (currentHp <= 0) BossDeath();
}

void Boss::GetDamageAnimation() {
    // A strike during the boss's own attack still costs hit points; only its flash, sound and
    // animation are skipped, so the attack animation isn't cut off.
    if (isAttacking) return;
    if (!hitAnimation.IsActive()) {
        SetFillPhase(0);
        // Two yoyo loops of 0.1 s go to white and back, 0.2 s in all. Strikes landing meanwhile
        // don't restart the flash.
        hitAnimation =
            engine::Tween::To([this] { return fillPhase; }, [this](float v) { SetFillPhase(v); }, 1, 0.1f)
                .SetLoops(2, engine::LoopType::yoyo)
                .SetLink(gameObject())
                .OnComplete([this] { hitAnimation = {}; });
    }
    ++hitsShown;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBossGetHitSound();
    if (bossAnimations) bossAnimations->PlayHitAnimation();
}

void Boss::Attack() {
    isAttacking = true;
    if (bossAnimations) bossAnimations->PlayAttackAnimation();
}

void Boss::BossDeath() {
    OnBossDeath.Invoke();
    isDead = true;
    SetFillPhase(0);
    hitAnimation.Kill();
    hitAnimation = {};
    if (bossAnimations) bossAnimations->PlayDeathAnimation();
}
