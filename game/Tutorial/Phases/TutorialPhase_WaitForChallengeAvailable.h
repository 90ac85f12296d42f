#pragma once
// Waits, without overlay, until a challenge can be taken: the upgrades popup closed, no
// cooldown, and the stats at the levels asked for. Checked at the start and whenever the
// upgrades popup closes. A challenge won meanwhile finishes the whole tutorial.
#include <cstdint>

#include "engine/core/Event.h"
#include "game/Tutorial/TutorialPhaseSO.h"
#include "game/Utility/SDictionary.h"

class ChallengeDataSO;
class EnemyDataSO;
class PlayerStatDataSO;

class TutorialPhase_WaitForChallengeAvailable : public TutorialPhaseSO {
public:
    SDictionary<PlayerStatDataSO*, std::int32_t> statLevels;

    void Read(engine::AssetReader& r) override;

    void StartPhase() override;
    void EndPhase() override;
    void Dispose() override;

    bool IsChallengeAvailable() const;

private:
    void OnChallengeEnded(ChallengeDataSO* challengeDataSO, EnemyDataSO* enemyDataSO, bool success);

    engine::SubscriptionId popupClosedId_ = 0;
    engine::SubscriptionId challengeEndedId_ = 0;
};
