#pragma once
// A boss fight: every summoned creature walks to the boss and strikes it.
#include <cstdint>

#include "game/Data/Challenge/ChallengeDataSO.h"

class BossFightChallengeSO : public ChallengeDataSO {
public:
    std::int32_t creatureAttack = 0;     // the boss's attack at object index 0
    std::int32_t bossHp = 0;             // the boss's hit points at object index 0
    std::int32_t valuesScaleFactor = 0;  // growth of both per object index

    void Read(engine::AssetReader& r) override;
};
