#pragma once
// Drives the creature's skeletal animation, all on track 0.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SkeletonAnimation;
}

class CreatureAnimations : public engine::Component {
public:
    // What track 0 was last asked to play, and what is queued to follow it; kept also
    // without a skeleton so that play can be followed headless.
    struct Track {
        std::string animation;
        bool loop = false;
        float timeScale = 1;
        std::string next;
        bool nextLoop = false;
    };

    std::string idle = "idle";
    std::string attack = "attack";
    std::string run = "run";
    std::string death = "death";

    engine::SkeletonAnimation* skeleton = nullptr;
    Track track;

    void Awake() override;
    void OnDestroy() override;

    void PlayIdleAnimation();
    void PlayRunAnimation();
    void PlayAttackAnimation();
    void PlayDeathAnimation();
    // The first 0.1 s of the death animation at double speed, then idle again.
    void PlayHitAnimation();
    void ResetHitAnimation();

private:
    void SetAnimation(const std::string& name, bool loop, float timeScale);
    void CancelReset();

    engine::TweenHandle resetHit_;
};
