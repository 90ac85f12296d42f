#pragma once
// Points at the start button of the challenge's goal popup, whose close button it hides so
// the guided challenge cannot be put off; ends when the challenge starts.
#include "engine/core/Event.h"
#include "game/Tutorial/TutorialPhaseSO.h"

class TutorialPhase_StartChallengeButton : public TutorialPhaseSO {
public:
    engine::Transform* GetTargetObject() override;
    void StartPhase() override;
    void EndPhase() override;
    void Dispose() override;

private:
    engine::SubscriptionId startedId_ = 0;
};
