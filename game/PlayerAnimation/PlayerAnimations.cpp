/*
 * Turns the summoning loop's events into animations on track 0 of the wizard's skeleton, and
 * dresses that skeleton in a body skin, a face and a costume texture. Awake finds the skeleton,
 * keeps its material and subscribes; Start then shows the costume and idle. Body changes go
 * through SetSpineAnimation, while lastAttackAnim ties the attack being played to the hand that
 * HandPos reports. The face is chosen afresh from fever mode, the challenge and the loop whenever
 * RefreshSkin is called.
 */
#include "game/PlayerAnimation/PlayerAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/Skin.h"
#include "engine/render/TextureLibrary.h"
#include "game/ChallengeManager.h"
#include "game/Data/Equippables/EquippableChanges.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/FeverModeManager.h"
#include "game/Player/SummoningLoop.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
using State = SummoningLoop::SummoningState;

// Counts as idle without a live wizard, so the summoning handlers then do nothing.
State CurrentState() {
    const SummoningLoop* player = SummoningLoop::Live();
    return player ? player->CurrentSummoningState() : State::idle;
}
}  // namespace

void PlayerAnimations::Awake() {
    skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    // Renderer() goes through skeletonAnimation, so that has to be found first.
    if (engine::SkeletonRenderer* renderer = Renderer()) originalMat = renderer->material;
    subscriptions_.Add(SummoningLoop::OnSummonStart, [this] { OnSummonStart(); });
    subscriptions_.Add(SummoningLoop::OnSummonDpsTimer, [this] { OnSummonDpsTimer(); });
    subscriptions_.Add(SummoningLoop::OnSummonEnd, [this] { OnSummonEnd(); });
    subscriptions_.Add(SummoningLoop::OnExhaustEnter, [this] { OnExhaustEnter(); });
    subscriptions_.Add(SummoningLoop::OnExhaustExit, [this] { OnExhaustExit(); });
    subscriptions_.Add(EquippableChanges::OnEquippableChanged, [this] { RefreshCostumeSkin(); });
}

void PlayerAnimations::Start() {
    RefreshCostumeSkin();
    SetSpineAnimation(idleAnimation, true, idleSpeed);
}

void PlayerAnimations::OnDestroy() {
    subscriptions_.Clear();
    // Clear takes the UpdateLocal handler with it, so its id goes back to zero, which
    // SetSpineAnimation reads as not attached.
    loopRightHandId_ = 0;
}

engine::SkeletonRenderer* PlayerAnimations::Renderer() const {
    return skeletonAnimation ? skeletonAnimation->gameObject()->GetComponent<engine::SkeletonRenderer>()
                             : nullptr;
}

engine::Vector2 PlayerAnimations::HandPos() const {
    engine::Transform* hand = lastAttackAnim != 0 ? rightHand : leftHand;
    if (!hand) return {};
    const engine::Vector3 p = hand->position();
    return {p.x, p.y};
}

void PlayerAnimations::SetSpineAnimation(const std::string& animationName, bool loop, float speed) {
    if (!skeletonAnimation) return;
    skeletonAnimation->state.SetAnimation(0, animationName, loop);
    // The time scale belongs to the whole state, not to one animation, so each call sets it again;
    // otherwise an attack after idle would keep running at 1.3.
    skeletonAnimation->state.timeScale = speed;
    // One attachment is enough; a second would restart the attack twice per pass.
    if (animationName == attackRightAnimation && !loopRightHandId_)
        loopRightHandId_ =
            subscriptions_.Add(skeletonAnimation->UpdateLocal,
                               [this](engine::SkeletonAnimation& animated) { LoopRightHandAnim(animated); });
}

// Restarts the right attack before its clip has run out: with the 0.6 s clip WizardSkeleton
// builds, once trackTime passes 0.42 s. When another animation has taken the track, the handler
// only removes itself.
void PlayerAnimations::LoopRightHandAnim(engine::SkeletonAnimation& animated) {
    auto detach = [&] { subscriptions_.Drop(loopRightHandId_); };
    auto entry = animated.state.GetCurrent(0);
    if (!entry || entry->animationName() != attackRightAnimation) {
        detach();
        return;
    }
    const float duration = entry->animationDuration();
    if (duration > 0 && entry->trackTime / duration > 0.7f) {
        // Dropped before the replay, because SetSpineAnimation attaches a new handler only while
        // the id is zero.
        detach();
        SetSpineAnimation(attackRightAnimation, true, 1.0f);
    }
}

void PlayerAnimations::PlayAttack() {
    SetSpineAnimation(lastAttackAnim == 0 ? attackLeftAnimation : attackRightAnimation, true, 1.0f);
}

void PlayerAnimations::OnSummonStart() {
    if (CurrentState() == State::summoning) PlayAttack();
}

void PlayerAnimations::OnSummonDpsTimer() {
    if (CurrentState() != State::summoning) return;
    // Flipped before playing, so 0 becomes 1 and this tick already shows the other hand.
    lastAttackAnim = (lastAttackAnim + 1) % 2;
    PlayAttack();
}

void PlayerAnimations::OnSummonEnd() {
    // If the state has already left summoning, the animation in place stays, so fatigue is not
    // overwritten by idle.
    if (CurrentState() == State::summoning) SetSpineAnimation(idleAnimation, true, idleSpeed);
}

void PlayerAnimations::OnExhaustEnter() {
    SetSpineAnimation(exhaustAnimation, true, 1.0f);
}

void PlayerAnimations::OnExhaustExit() {
    SetSpineAnimation(idleAnimation, true, idleSpeed);
}

void PlayerAnimations::RefreshSkin() {
    if (!skeletonAnimation || !skeletonAnimation->valid()) return;
    engine::Skeleton& skeleton = skeletonAnimation->skeleton;
    // The data's skins never change, so the same face on the same data builds the skin the
    // skeleton already wears, unless someone else dressed it since.
    const std::string& face = FaceSkinName();
    if (const engine::Skin* worn = skeleton.skin(); worn && skeleton.data() == shownData_ &&
                                                    face == shownFace_ && worn->name() == kSkinName &&
                                                    worn->addedSkins() == shownAdded_)
        return;
    engine::Skin skin(kSkinName);
    SetWizardSkin(skin);
    SetFaceSkin(skin);
    shownData_ = skeleton.data();
    shownFace_ = face;
    // Noted before the skin is moved into the skeleton, as a moved-from skin can no longer be
    // relied on for its parts.
    shownAdded_ = skin.addedSkins();
    skeleton.SetSkin(std::move(skin));
}

void PlayerAnimations::SetWizardSkin(engine::Skin& skin) {
    if (const engine::Skin* body = skeletonAnimation->skeleton.data()->FindSkin(wizardSkinName))
        skin.AddSkin(*body);
}

void PlayerAnimations::SetFaceSkin(engine::Skin& skin) {
    // A name the data lacks adds nothing, and the skin then carries no face.
    if (const engine::Skin* face = skeletonAnimation->skeleton.data()->FindSkin(FaceSkinName()))
        skin.AddSkin(*face);
}

// The first match wins: fever mode hides exhaustion, exhaustion hides a won or lost challenge, and
// stamina counts only while summoning. The result refers to one of this component's own strings,
// so it must not outlive the component.
const std::string& PlayerAnimations::FaceSkinName() const {
    const SummoningLoop* player = SummoningLoop::Live();
    const State state = player ? player->CurrentSummoningState() : State::idle;
    FeverModeManager* fever = FeverModeManager::Instance();
    ChallengeManager* challenge = ChallengeManager::Instance();
    if (fever && fever->feverModeActive) return facial_happy;
    if (state == State::exhaust) return facial_exhaust;
    if (challenge && challenge->challengeWon) return facial_happy;
    if (challenge && challenge->challengeLost) return facial_sad;
    if (state == State::summoning && player) {
        const float stamina = player->StaminaNomalized();
        // The lower bounds are strict: 0.29 gives stress3, 0.3 gives stress2, 0.6 gives stress1.
        if (stamina < 0.3f) return facial_stress3;
        if (stamina < 0.6f) return facial_stress2;
        if (stamina <= 1.0f) return facial_stress1;
        return facial_normal;
    }
    return facial_normal;
}

void PlayerAnimations::RefreshCostumeSkin() {
    engine::SkeletonRenderer* renderer = Renderer();
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!renderer || !originalMat || !save) return;
    const auto& equipped = save->GetPlayerData().equippedEquippables;
    auto it = equipped.find(EquippableDataSO::EquippableCategory::costume);
    EquippableDataSO* costume = it != equipped.end() ? it->second.Value() : nullptr;
    // The costume goes on a copy, so originalMat keeps its own texture and stays the key of the
    // override. With no costume the plain copy still replaces the previous override, which takes
    // the old costume off.
    auto material = std::make_shared<engine::Material>(*originalMat);
    if (costume)
        material->SetTexture(mainTexture, engine::TextureLibrary::Find(costume->spineSkinSprite.name));
    renderer->customMaterialOverride[originalMat] = std::move(material);
}
