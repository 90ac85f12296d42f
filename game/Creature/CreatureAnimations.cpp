#include "game/Creature/CreatureAnimations.h"

#include "engine/tween/Tween.h"

void CreatureAnimations::OnDestroy() { CancelReset(); }

void CreatureAnimations::SetAnimation(const std::string& name, bool loop, float timeScale) {
    track = Track{name, loop, timeScale, {}, false};
}

void CreatureAnimations::CancelReset() {
    resetHit_.Kill();
    resetHit_ = {};
}

void CreatureAnimations::PlayIdleAnimation() { SetAnimation(idle, true, 1); }

void CreatureAnimations::PlayRunAnimation() { SetAnimation(run, true, 1); }

void CreatureAnimations::PlayAttackAnimation() {
    CancelReset();
    SetAnimation(attack, false, 1);
    track.next = idle;
    track.nextLoop = true;
}

void CreatureAnimations::PlayDeathAnimation() {
    CancelReset();
    SetAnimation(death, false, 1);
}

void CreatureAnimations::PlayHitAnimation() {
    CancelReset();
    SetAnimation(death, false, 2);
    resetHit_ = engine::Tween::DelayedCall(0.1f, [this] { ResetHitAnimation(); }).SetLink(gameObject());
}

void CreatureAnimations::ResetHitAnimation() {
    resetHit_ = {};
    PlayIdleAnimation();
}
