#pragma once
// Points at the challenge button; ends when a challenge is prepared (its goal popup asked
// for).
#include "engine/core/Event.h"
#include "game/Tutorial/TutorialPhaseSO.h"

class TutorialPhase_ChallengeButton : public TutorialPhaseSO {
public:
    engine::Transform* GetTargetObject() override;
    void StartPhase() override;
    void EndPhase() override;
    void Dispose() override;

private:
    engine::SubscriptionId preStartedId_ = 0;
};
