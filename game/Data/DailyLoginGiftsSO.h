#pragma once
// The login prize table: one prize per day of the ten-day cycle, in order.
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"

class ResourceDataSO;

class DailyLoginGiftsSO : public engine::Asset {
public:
    static constexpr int cycleLength = 10;

    struct DailyGift {
        ResourceDataSO* resourceDataSO = nullptr;
        std::int32_t amount = 0;
        void Read(engine::AssetReader& r);
    };

    std::vector<DailyGift> prizes;

    void Read(engine::AssetReader& r) override;
};
