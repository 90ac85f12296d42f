#pragma once
// Points at the upgrades tab; ends when the upgrades popup opens.
#include "engine/core/Event.h"
#include "game/Tutorial/TutorialPhaseSO.h"

class TutorialPhase_UpgradeButton : public TutorialPhaseSO {
public:
    engine::Transform* GetTargetObject() override;
    void StartPhase() override;
    void EndPhase() override;
    void Dispose() override;

private:
    engine::SubscriptionId openedId_ = 0;
};
