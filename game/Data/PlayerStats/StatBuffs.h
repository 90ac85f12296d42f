#pragma once
// The running buffs that stat values multiply by. The free gifts' manager implements it and
// publishes itself while it lives, so a stat reaches no manager above the data.
#include "game/Utility/LiveInstance.h"

// Live() is null when there is none (no buff applies).
class StatBuffs : public LiveInstance<const StatBuffs> {
public:
    virtual float PullPowerBuffedMultiplier() const = 0;
    virtual float ExpGoldAcquistionBuffedMultiplier() const = 0;

protected:
    ~StatBuffs() = default;
};
