#pragma once
// A challenge won by summoning a number of creatures in time.
#include <cstdint>

#include "game/Data/Challenge/ChallengeDataSO.h"

class NormalChallengeDataSO : public ChallengeDataSO {
public:
    std::int32_t targetToReach = 0;  // creatures to summon within the duration

    void Read(engine::AssetReader& r) override;
};
