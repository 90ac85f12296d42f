/*
 * Loads the shipped content from disk and checks that its free gifts and daily login prizes hold
 * the values the game counts on. The kinds are registered before the load, and the root asset then
 * leads to both the gift list and the prize table.
 */
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "engine/assets/AssetDatabase.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DailyLoginGiftsSO.h"
#include "game/Data/DesignKinds.h"
#include "game/Data/FreeGifts/AttackBuffGiftDataSO.h"
#include "game/Data/FreeGifts/ExpGoldGiftDataSO.h"
#include "game/Data/FreeGifts/RandomGemGiftDataSO.h"
#include "game/Data/GameDesignSO.h"

namespace {

// The fixed subtitles promise five minutes and factors of 2; the shipped data must agree.
TEST(ShippedGifts, OneOfEachGiftAndATenDayTable) {
    RegisterDesignKinds();
    auto db = engine::AssetDatabase::Load(BEAMCALLER_CONTENT_DIR);
    auto* root = db->Root<GameDesignSO>();
    ASSERT_NE(root, nullptr);
    // A set drops duplicates, so the comparison at the end proves that the three kinds are present
    // and no other is, not that a kind occurs just once.
    std::set<std::string> kinds;
    for (FreeGiftsDataSO* gift : root->freeGifts) {
        ASSERT_NE(gift, nullptr);
        kinds.insert(gift->kind);
        EXPECT_EQ(gift->cooldown_seconds, 300) << gift->sourceFile;
        EXPECT_FALSE(gift->Title().empty()) << gift->sourceFile;
        // The cast gives null for the other kinds, so these factors are compared for attack gifts
        // only.
        if (auto* attack = dynamic_cast<AttackBuffGiftDataSO*>(gift)) {
            EXPECT_EQ(attack->pullPowerMultiplier, 2.0f);
            EXPECT_EQ(attack->staminaMultiplier, 2.0f);
            EXPECT_EQ(attack->staminaRecoveryMultiplier, 2.0f);
        }
        if (auto* gems = dynamic_cast<RandomGemGiftDataSO*>(gift)) {
            ASSERT_NE(gems->gemResourceData, nullptr);
            EXPECT_EQ(gems->gemResourceData->resourceName, "Gems");
        }
    }
    EXPECT_EQ(kinds,
              (std::set<std::string>{"AttackBuffGiftDataSO", "ExpGoldGiftDataSO", "RandomGemGiftDataSO"}));

    ASSERT_NE(root->dailyLoginGiftsSO, nullptr);
    ASSERT_EQ(root->dailyLoginGiftsSO->prizes.size(), 10u);
    for (const auto& prize : root->dailyLoginGiftsSO->prizes) {
        EXPECT_NE(prize.resourceDataSO, nullptr);
        EXPECT_GT(prize.amount, 0);
    }
}

}  // namespace
