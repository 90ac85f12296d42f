/*
 * Adds a random gem payment to the timed gift: the range is checked at load, drawn from when the
 * gift is given, and the base class then starts the timer.
 */
#include "game/Data/FreeGifts/RandomGemGiftDataSO.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/RecordKeeper.h"

void RandomGemGiftDataSO::Vector2Int::Read(engine::AssetReader& r) {
    r.Field("x", x);
    r.Field("y", y);
}

void RandomGemGiftDataSO::ReadOwn(engine::AssetReader& r) {
    r.Ref("gemResourceData", gemResourceData);
    // The range is compared only if the field was read. With x 5 and y 10 the draw gives 5 to 9;
    // equal bounds would leave nothing to draw.
    if (r.Field("gemsGiftAmount", gemsGiftAmount) && gemsGiftAmount.y <= gemsGiftAmount.x)
        r.Error("gemsGiftAmount", "y must be above x (y itself is never given)");
}

std::string RandomGemGiftDataSO::Subtitle() const {
    return std::to_string(gemsGiftAmount.x) + " ~ " + std::to_string(gemsGiftAmount.y) + " random gems";
}

void RandomGemGiftDataSO::GiveReward(RecordKeeper* keeper) {
    const int amount = engine::Random::Range(gemsGiftAmount.x, gemsGiftAmount.y);
    if (keeper)
        keeper->Give(gemResourceData, BigNumber(amount));
    else
        engine::Log::Error("RandomGemGiftDataSO.GiveReward: there is nothing to pay the gems to");
    FreeGiftsDataSO::GiveReward(keeper);
}
