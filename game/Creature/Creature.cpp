/*
 * Carries one summoned object from its first power to its removal. Power gathers in summoningValue
 * until it reaches the hit points; then a timed chain runs: wait, unveil, jump, walk and, in a
 * boss fight, the strikes and the death. Each step starts the next from a tween callback or a
 * coroutine, so stopping both halts the chain, which is how the end of a challenge freezes a
 * creature. The match is looked up through CreatureMatch::Live() where it is needed and may be
 * null; the creature then simply walks off.
 */
#include "game/Creature/Creature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/tween/Tween.h"
#include "game/Audio/AudioManager.h"
#include "game/Boss/Boss.h"
#include "game/ChallengeManager.h"
#include "game/Creature/CreatureAnimations.h"
#include "game/Creature/CreatureMatch.h"
#include "game/Creature/CreatureRecompose.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Kit/PrefabRegistry.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Vibration/HapticFeedback.h"

namespace {
engine::Transform* GraphicsChild(engine::Transform* graphics, int index) {
    return graphics ? graphics->GetChild(index) : nullptr;
}

void SetChildActive(engine::Transform* graphics, int index, bool active) {
    if (engine::Transform* child = GraphicsChild(graphics, index)) child->gameObject()->SetActive(active);
}

// A boss is usable while it is still the match's boss and not destroyed.
bool Alive(const std::weak_ptr<engine::Component>& boss) {
    auto locked = boss.lock();
    return locked && !locked->isDestroyed();
}
}  // namespace

void Creature::Awake() {
    creatureAnimations = gameObject()->AddComponent<CreatureAnimations>();
    // The skeleton is found in the Awake of CreatureAnimations, so this line relies on
    // AddComponent having run it already.
    if (creatureAnimations->skeleton)
        skeletonRenderer = creatureAnimations->skeleton->GetComponent<engine::SkeletonRenderer>();
    creatureRecompose = gameObject()->GetComponentInChildren<CreatureRecompose>(true);
    sortingGroup = GetComponent<engine::SortingGroup>();
    // The full creature shows only once the pieces have come together.
    if (creatureRecompose) SetChildActive(graphics, 0, false);
    if (graphics)
        if (engine::Transform* s = graphics->Find("Shadow")) shadow = s->gameObject();
    if (shadow) shadow->SetActive(false);
    subscriptions_.Add(ChallengeManager::OnChallengeStarted,
                       [this](ChallengeDataSO* c, MatchMode m) { OnChallengeStarted(c, m); });
}

void Creature::Start() {
    OnCreatureSpawned.Invoke(this);
}

// Subscriptions and tween callbacks capture this, so they must go before the object does.
// hitAnimation is killed through its own handle because it animates a value, not the transform
// that StopTweens covers.
void Creature::OnDestroy() {
    subscriptions_.Clear();
    bossFightSubscriptions_.Clear();
    StopTweens();
    hitAnimation.Kill();
    if (CreatureMatch* match = CreatureMatch::Live()) match->CreatureDestroyed(this);
}

void Creature::StopTweens() {
    engine::Tween::KillAll(&transform());
}

void Creature::RaiseSortingOrder(int by) {
    if (sortingGroup) sortingGroup->sortingOrder += by;
}

// Share of the hit points gathered so far: 25 of 100 gives 0.25. The hit points come from the save
// record and are asked for again on each call, and enemyDataSO must be set.
float Creature::NormalizedSummoning() const {
    return static_cast<float>(summoningValue / enemyDataSO->Hp(SaveLoadManager::LiveRecord()));
}

// Adds power but stores no more than the hit points: with 95 of 100 gathered, adding 10 stores
// 100, while listeners still receive the full 10.
void Creature::Summon(BigNumber summonValue) {
    // Nothing runs between these three readings, so the hit points are worked out once for them.
    const BigNumber hp = enemyDataSO->Hp(SaveLoadManager::LiveRecord());
    // A full creature takes no further power, which also keeps the completion coroutine below from
    // being started again.
    if (static_cast<float>(summoningValue / hp) >= 1) return;
    summoningValue = BigNumber::Min(summoningValue + summonValue, hp);
    OnCreatureSummoning.Invoke(static_cast<float>(summoningValue / hp), summonValue, &transform());
    if (creatureRecompose) creatureRecompose->Recompose(NormalizedSummoning(), 0.35f);
    // The delay equals the flight time given to the last pieces, so the whole creature does not
    // replace them before they land.
    if (NormalizedSummoning() >= 1) StartCoroutine(SummoningCompleted_CO(0.35f));
}

engine::Routine Creature::SummoningCompleted_CO(float delay) {
    co_await engine::WaitForSeconds(delay);
    OnCreatureSummoned.Invoke(this);
    OnSummoned.Invoke();
    HapticFeedback::Impact(HapticFeedback::ImpactFeedback::Heavy);
    SetChildActive(graphics, 1, false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySummonCompletedSound();
    // Holds the jump back until the unveiling is over. It starts about 0.75 s after the power that
    // filled the creature: 0.35 s of delay and 0.4 s here.
    co_await UnlockFullGraphic();

    if (graphics) {
        engine::Vector3 s = graphics->localScale;
        // Negating x mirrors the picture, so the creature turns round before it leaves.
        graphics->localScale = {-s.x, s.y, 0};
    }
    const engine::Vector3 p = transform().position();
    CreatureMatch* match = CreatureMatch::Live();
    const float groundY = match ? match->GroundY(p.y) : p.y;
    // One hop of 0.4 s, ending 2 units further along x at the ground height the match gives, or at
    // the creature's own height without a match. The shadow and the walk wait for the landing.
    engine::Tween::Jump(transform(), {p.x + 2, groundY, p.z}, 2, 1, 0.4f)
        .SetEase(engine::Ease::linear)
        .OnComplete([this] {
            WalkToTarget();
            if (shadow) shadow->SetActive(true);
        });

    // The next object is placed while this one is still in the air.
    if (CreatureMatch* current = CreatureMatch::Live()) current->SummoningCompleted(this);
}

engine::Routine Creature::UnlockFullGraphic() {
    if (creatureRecompose) creatureRecompose->gameObject()->SetActive(false);
    RaiseSortingOrder(1);
    if (engine::Transform* full = GraphicsChild(graphics, 0)) {
        full->gameObject()->SetActive(true);
        engine::Tween::PunchScale(*full, full->localScale * 0.3f, 0.4f, 0, 0);
    }
    // As long as the punch above, and waited out even without a full graphic, so the jump that
    // follows keeps its timing.
    co_await engine::WaitForSeconds(0.4f);
}

void Creature::WalkToTarget() {
    creatureAnimations->PlayRunAnimation();
    currentState = State::walking;
    CreatureMatch* match = CreatureMatch::Live();
    engine::Transform* point = nullptr;
    if (match && match->BossFight()) {
        // AttackPoint() hands out the points in turn, so it is asked once per creature and the
        // result is kept.
        point = match->AttackPoint();
        if (!point) engine::Log::Error("Creature: the boss has no attack points under attackPointsParent");
    }
    // Outside a boss fight, or when the boss has no point to offer, the creature walks 4 units
    // along x in one second and is destroyed there.
    if (!point) {
        engine::Tween::Move(transform(), transform().position() + engine::Vector3{4, 0, 0}, 1)
            .SetEase(engine::Ease::linear)
            .OnComplete([this] { ExitPointReached(); });
        return;
    }
    // Adds to the 1 from the unveiling: at the point with sibling index 2 the order has risen by 3
    // in all.
    RaiseSortingOrder(point->GetSiblingIndex());
    const engine::Vector2 target = GetAttackPos(point);
    engine::Tween::Move(transform(), {target.x, target.y, 0}, 1)
        .SetEase(engine::Ease::linear)
        .OnComplete([this] { AttackPointReached(); });
    // Subscribed only once the creature heads for the boss, so one still gathering power or
    // jumping does not react to these events.
    bossFightSubscriptions_.Add(Boss::OnBossDeath, [this] { OnBossDeath(); });
    bossFightSubscriptions_.Add(ChallengeManager::OnContinueAfterChallengeEnded,
                                [this] { OnContinueAfterChallengeEnded(); });
    bossFightSubscriptions_.Add(
        ChallengeManager::OnChallengeEnded,
        [this](ChallengeDataSO* c, EnemyDataSO* e, bool won) { OnChallengeEnded(c, e, won); });
}

// Finds where the root must stand for the creature's own attack point to meet the boss's. With the
// boss's point at x 10, the root at 4 and the own point at 5, the result is 10 - 5 + 4 = 9.
// Without an own point the root goes right onto the boss's.
engine::Vector2 Creature::GetAttackPos(engine::Transform* bossAttackPoint) const {
    const engine::Vector2 target = bossAttackPoint->position();
    const engine::Vector2 own =
        attackPoint ? engine::Vector2(attackPoint->position()) : engine::Vector2(transform().position());
    return target - own + engine::Vector2(transform().position());
}

void Creature::AttackPointReached() {
    OnAttackPointReached.Invoke();
    creatureAnimations->PlayIdleAnimation();
    currentState = State::attacking;
    StartCoroutine(Attack_CO());
}

void Creature::ExitPointReached() {
    engine::GameObject::Destroy(gameObject());
}

// Starts attackCount strikes, attackDelay seconds apart, then has the boss strike back and plays
// this creature's end. The boss can be destroyed during any wait, so the weak reference is checked
// after each one before the raw pointer is used.
engine::Routine Creature::Attack_CO() {
    const float attackDelay = enemyDataSO->attackDelay;
    const int attackCount = enemyDataSO->attackCount;
    CreatureMatch* match = CreatureMatch::Live();
    Boss* boss = match ? match->CurrentBoss() : nullptr;
    if (!boss) co_return;
    const std::weak_ptr<engine::Component> alive = boss->weak();
    int attacksLeft = attackCount;
    while (attacksLeft > 0) {
        // A dead boss leaves the creature idle where it stands.
        if (!Alive(alive) || boss->isDead) co_return;
        --attacksLeft;
        // Each strike is a coroutine of its own, so its 0.4 s wind-up does not stretch the
        // spacing. With attackCount 3, attacksLeft is passed as 2, 1, 0.
        StartCoroutine(Attack(boss, attacksLeft, attackDelay));
        co_await engine::WaitForSeconds(attackDelay);
    }
    if (!Alive(alive)) co_return;
    boss->Attack();
    co_await engine::WaitForSeconds(0.4f);
    // Set before the flash, so from here on ComboEffect leaves the creature alone.
    currentState = State::dead;
    GetHitAnimation([this] { AttackCompleted(); });
    if (Alive(alive)) boss->isAttacking = false;
}

// The damage lands 0.4 s into the animation. If the boss is null or destroyed by then, the swing
// is still seen but no event is sent and no damage is done.
engine::Routine Creature::Attack(Boss* boss, int attacksLeft, float attackDelay) {
    const std::weak_ptr<engine::Component> alive = boss ? boss->weak() : std::weak_ptr<engine::Component>();
    creatureAnimations->PlayAttackAnimation();
    co_await engine::WaitForSeconds(0.4f);
    if (!Alive(alive)) co_return;
    OnAttackDelivered.Invoke(attacksLeft, attackDelay);
    boss->GetDamage();
}

// Flashes the creature white and calls OnComplete at the end. A call made while a flash is still
// running returns at once, and its OnComplete is not called.
void Creature::GetHitAnimation(std::function<void()> OnComplete) {
    if (hitAnimation.IsActive()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayCreatureGetHitSound();
    CreatureMatch* match = CreatureMatch::Live();
    PrefabRegistry* prefabs = PrefabRegistry::Instance();
    if (match && prefabs && !match->HitParticle().empty())
        if (engine::GameObject* particle = prefabs->Instantiate(match->HitParticle(), &transform()))
            particle->transform().SetPosition(attackPoint ? attackPoint->position() : transform().position());
    creatureAnimations->PlayHitAnimation();
    SetFillMaterial(skeletonRenderer);
    fillPhase = 0;
    auto setFill = [this](float value) {
        fillPhase = value;
        if (fillMaterial_) fillMaterial_->SetFloat(engine::Material::FillPhase, value);
    };
    setFill(0);
    // Two yoyo loops of 0.1 s take the fill from 0 to 1 and back, so OnComplete comes after 0.2 s.
    // The link ends the tween with the game object, whose fields it writes.
    hitAnimation = engine::Tween::To([this] { return fillPhase; }, setFill, 1, 0.1f)
                       .SetLoops(2, engine::LoopType::yoyo)
                       .SetLink(gameObject())
                       .OnComplete([this, OnComplete] {
                           // Cleared before the callback, which therefore finds no flash recorded
                           // as running.
                           hitAnimation = {};
                           if (OnComplete) OnComplete();
                       });
}

void Creature::SetFillMaterial(engine::SkeletonRenderer* renderer) {
    if (!renderer) return;
    if (!renderer->material) renderer->material = engine::Material::Create();
    // The flash writes to a copy, so other renderers that share the material keep their normal
    // look.
    fillMaterial_ = std::make_shared<engine::Material>(*renderer->material);
    fillMaterial_->name = renderer->material->name + " (Fill)";
    fillMaterial_->SetFloat(engine::Material::FillPhase, 0);
    renderer->customMaterialOverride[renderer->material] = fillMaterial_;
}

// The death animation gets 1 s before a 0.3 s shrink, so the object is destroyed 1.3 s after this
// call.
void Creature::AttackCompleted() {
    creatureAnimations->PlayDeathAnimation();
    engine::Tween::Scale(transform(), 0.0f, 0.3f).SetDelay(1).OnComplete([this] {
        engine::GameObject::Destroy(gameObject());
    });
}

void Creature::ComboEffect() {
    if (currentState == State::dead) return;
    enableShifting = true;
    engine::Transform* full = GraphicsChild(graphics, 0);
    auto* renderer =
        full ? full->gameObject()->GetComponentInChildren<engine::SkeletonRenderer>(true) : nullptr;
    if (!renderer) return;
    if (!renderer->material) renderer->material = engine::Material::Create();
    auto shifting = std::make_shared<engine::Material>(*renderer->material);
    shifting->name = renderer->material->name + " (Shifting)";
    shifting->EnableKeyword(engine::Material::EnableShiftingKeyword);
    shifting->SetFloat(engine::Material::EnableShifting, 1);
    // Stored under the shared material, as in SetFillMaterial; if both act on the same renderer,
    // the later call replaces the earlier look.
    renderer->customMaterialOverride[renderer->material] = shifting;
}

void Creature::Setup(EnemyDataSO* data) {
    enemyDataSO = data;
}

// Must come before Awake, which uses graphics to hide the full creature and to find the shadow.
void Creature::SetupRefs(engine::Transform* graphicsRef, engine::Transform* attackPointRef) {
    graphics = graphicsRef;
    attackPoint = attackPointRef;
}

void Creature::OnChallengeStarted(ChallengeDataSO*, MatchMode) {
    // An untouched object stays; the match flow replaces it.
    if (currentState != State::summoning || summoningValue > 0) engine::GameObject::Destroy(gameObject());
}

// Freezes the creature in idle. Stopping the tweens keeps a walking one from arriving and starting
// its attack; stopping the coroutines ends strikes already under way. The object stays until
// OnContinueAfterChallengeEnded destroys it.
void Creature::OnChallengeEnded(ChallengeDataSO*, EnemyDataSO*, bool) {
    StopTweens();
    StopAllCoroutines();
    creatureAnimations->PlayIdleAnimation();
}

void Creature::OnContinueAfterChallengeEnded() {
    StopTweens();
    engine::GameObject::Destroy(gameObject());
}

// Halts a creature still on its way. One already striking sees isDead at the next turn of the loop
// in Attack_CO.
void Creature::OnBossDeath() {
    StopTweens();
}
