#pragma once
// The boss of a boss-fight challenge: hit points, the damage of one creature strike, the hit
// flash, the strike back and its death, which wins the challenge.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/TweenHandle.h"
#include "game/Utility/BigNumber/BigNumber.h"

class BossFightChallengeSO;
class CreatureAnimations;

namespace engine {
class Material;
class SkeletonRenderer;
}  // namespace engine

class Boss : public engine::Component {
public:
    CreatureAnimations* bossAnimations = nullptr;
    // The target of the hit flash: the skeleton's renderer among the children of `graphics`.
    engine::SkeletonRenderer* skeletonRenderer = nullptr;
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
    static inline engine::OwnedEvent<Boss> OnBossDeath;

    engine::TweenHandle hitAnimation;
    // The hit flash ("_FillPhase" of the fill material): 0 normal, 1 white.
    float fillPhase = 0;
    bool fillMaterialSet = false;
    // Hits that played the hit sound and animation.
    int hitsShown = 0;

    float NormalizedHp() const { return hp > 0 ? static_cast<float>(currentHp / hp) : 0.0f; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // `creatureIndex` is the object's place in the object list.
    void Setup(const BossFightChallengeSO* bossFightChallengeSO, int creatureIndex);
    void SetupRefs(engine::Transform* graphicsRef, engine::Transform* attackPointsParentRef);
    // One creature strike.
    void GetDamage();
    void GetDamageAnimation();
    // The strike back after a creature's last hit; the creature clears isAttacking.
    void Attack();
    void BossDeath();
    void SetFillMaterial();

private:
    void SetFillPhase(float value);

    std::shared_ptr<engine::Material> fillMaterial_;
};
