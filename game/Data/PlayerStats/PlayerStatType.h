/*
 * Numbers the stat kinds, by which PlayerStatDataSO also chooses buff and player-level
 * multipliers.
 */
#pragma once
#include <cstdint>

// The key of GameDesignSO.playerStats.
enum class PlayerStatType : std::int32_t {
    pullPower = 0,
    superPullPower = 1,
    superPullProbability = 2,
    stamina = 3,
    staminaRecovery = 4,
    goldAcquisition = 5,
    expAcquisition = 6,
};
