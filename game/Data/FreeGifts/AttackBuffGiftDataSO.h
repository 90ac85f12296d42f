#pragma once
// Doubles summoning power, the stamina maximum and stamina recovery while it runs.
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"

class AttackBuffGiftDataSO : public FreeGiftsDataSO {
public:
    float pullPowerMultiplier = 2.0f;
    float staminaMultiplier = 2.0f;
    float staminaRecoveryMultiplier = 2.0f;

    std::string Subtitle() const override { return "5 min summon power,\nstamina, recovery x2"; }

protected:
    void ReadOwn(engine::AssetReader& r) override;
};
