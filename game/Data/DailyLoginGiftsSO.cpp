/*
 * Reads the prize table and reports a list whose length differs from cycleLength.
 */
#include "game/Data/DailyLoginGiftsSO.h"

#include <string>

#include "game/Data/Currencies/ResourceDataSO.h"

void DailyLoginGiftsSO::DailyGift::Read(engine::AssetReader& r) {
    r.Ref("resourceDataSO", resourceDataSO);
    r.Field("amount", amount);
}

void DailyLoginGiftsSO::Read(engine::AssetReader& r) {
    // The length is judged only once Field returns true; 9 prizes are reported against 10.
    if (r.Field("prizes", prizes) && prizes.size() != cycleLength)
        r.Error("prizes", "holds " + std::to_string(prizes.size()) + " prizes; the login cycle needs " +
                              std::to_string(cycleLength));
}
