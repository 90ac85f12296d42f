#pragma once
// A random handful of gems: from x up to, not including, y.
#include <cstdint>

#include "game/Data/FreeGifts/FreeGiftsDataSO.h"

class ResourceDataSO;

class RandomGemGiftDataSO : public FreeGiftsDataSO {
public:
    struct Vector2Int {
        std::int32_t x = 0;
        std::int32_t y = 0;
        void Read(engine::AssetReader& r);
        bool operator==(const Vector2Int&) const = default;
    };

    ResourceDataSO* gemResourceData = nullptr;
    Vector2Int gemsGiftAmount;

    std::string Subtitle() const override;
    void GiveReward(RecordKeeper* keeper) override;

protected:
    void ReadOwn(engine::AssetReader& r) override;
};
