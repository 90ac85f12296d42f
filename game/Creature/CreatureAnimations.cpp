/*
 * Requests to play go through SetAnimation, which records them in track and passes them on if the
 * skeleton is valid. A hit borrows the start of the death animation and schedules a return to
 * idle. Attack, death and a new hit cancel a pending return first, as it would otherwise cut them
 * short.
 */
#include "game/Creature/CreatureAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/tween/Tween.h"

void CreatureAnimations::Awake() {
    skeleton = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void CreatureAnimations::OnDestroy() {
    CancelReset();
}

void CreatureAnimations::SetAnimation(const std::string& name, bool loop, float timeScale) {
    track = Track{name, loop, timeScale, {}, false};
    if (skeleton && skeleton->valid())
        if (auto entry = skeleton->state.SetAnimation(0, name, loop)) entry->timeScale = timeScale;
}

void CreatureAnimations::CancelReset() {
    resetHit_.Kill();
    resetHit_ = {};
}

void CreatureAnimations::PlayIdleAnimation() {
    SetAnimation(idle, true, 1);
}

void CreatureAnimations::PlayRunAnimation() {
    SetAnimation(run, true, 1);
}

void CreatureAnimations::PlayAttackAnimation() {
    CancelReset();
    SetAnimation(attack, false, 1);
    // Must follow SetAnimation, which replaces the whole record and so empties next.
    track.next = idle;
    track.nextLoop = true;
    if (skeleton && skeleton->valid()) skeleton->state.AddAnimation(0, idle, true, 0);
}

void CreatureAnimations::PlayDeathAnimation() {
    CancelReset();
    SetAnimation(death, false, 1);
}

void CreatureAnimations::PlayHitAnimation() {
    CancelReset();
    SetAnimation(death, false, 2);
    // Linked to the game object, so the delayed call does not outlive it.
    resetHit_ = engine::Tween::DelayedCall(0.1f, [this] { ResetHitAnimation(); }).SetLink(gameObject());
}

void CreatureAnimations::ResetHitAnimation() {
    resetHit_ = {};
    PlayIdleAnimation();
}
