#pragma once
// The running buffs that stat values multiply by. The free gifts' manager implements it and
// publishes itself while it lives, so a stat reaches no manager above the data.
class StatBuffs {
public:
    // The live buffs; null when there is none (no buff applies).
    static const StatBuffs* Live() { return live_; }

    virtual float PullPowerBuffedMultiplier() const = 0;
    virtual float ExpGoldAcquistionBuffedMultiplier() const = 0;

protected:
    ~StatBuffs() = default;
    static inline const StatBuffs* live_ = nullptr;
};
