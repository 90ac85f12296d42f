#pragma once
// Points at the row of one stat in the upgrades popup; any stat upgrade ends it.
#include "engine/core/Event.h"
#include "game/Tutorial/TutorialPhaseSO.h"

class PlayerStatDataSO;

class TutorialPhase_UpgradeStat : public TutorialPhaseSO {
public:
    PlayerStatDataSO* statToUpgrade = nullptr;

    void Read(engine::AssetReader& r) override;

    engine::Transform* GetTargetObject() override;
    void StartPhase() override;
    void EndPhase() override;
    void Dispose() override;

private:
    engine::SubscriptionId upgradedId_ = 0;
};
