#pragma once
// Waits, without overlay, until the pull-power upgrade is affordable while the tab bar is
// visible, no challenge runs and no popup is open. Ends at once when that already holds.
#include "engine/core/Event.h"
#include "game/Tutorial/TutorialPhaseSO.h"

class PlayerStatDataSO;
class ResourceDataSO;

class TutorialPhase_WaitForUpgradeAvailable : public TutorialPhaseSO {
public:
    ResourceDataSO* coinResourceData = nullptr;
    PlayerStatDataSO* pullPowerUpgradeData = nullptr;

    void Read(engine::AssetReader& r) override;

    void StartPhase() override;
    void EndPhase() override;
    void Dispose() override;

    bool IsUpgradeAvailable() const;

private:
    engine::SubscriptionId resourcesId_ = 0;
};
