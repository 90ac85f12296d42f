#pragma once
// Doubles gold and experience acquisition while it runs; the factor is fixed, not design data.
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"

class ExpGoldGiftDataSO : public FreeGiftsDataSO {
public:
    std::string Subtitle() const override { return "5 min gold, exp acquisition x2"; }
};
