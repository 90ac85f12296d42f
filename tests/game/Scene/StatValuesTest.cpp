/*
 * Checks that the summon power, the largest stamina and the stamina recovery the player reports
 * keep up with the data they come from. The test goes through a list of changes to the live
 * record, the running gift and the design, and calls Read right before and right after each. Read
 * compares the player's answers with values computed anew from the record, and the test then
 * checks that just the expected ones moved. The changes are not undone, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/FreeGifts/AttackBuffGiftDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/FreeGiftsManager.h"
#include "game/Player/PlayerController.h"
#include "tests/game/Scene/ShippedSceneFixture.h"

namespace {
class StatValuesTest : public ShippedSceneFixture {
protected:
    // Copies the raw bytes so that the comparison is exact: a difference in the last bit fails,
    // where a tolerance would let it pass.
    static std::uint64_t Bits(const BigNumber& v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v.value, sizeof bits);
        return bits;
    }
    static PlayerStatDataSO* Stat(PlayerStatType type) { return GameDesign::Config()->playerStats[type]; }
    static BigNumber Fresh(PlayerStatType type) {
        return Stat(type)->GetStatValue(0, SaveLoadManager::LiveRecord());
    }
    // Takes a pointer to the multiplier wanted, so one helper serves both stamina fields. With no
    // manager or no buff the factor is 1, which leaves the stat as it is.
    static float Gift(float AttackBuffGiftDataSO::*field) {
        FreeGiftsManager* gifts = FreeGiftsManager::Instance();
        const AttackBuffGiftDataSO* buff = gifts ? gifts->GetAttackBuff() : nullptr;
        return buff ? buff->*field : 1.0f;
    }

    // What the wizard plays with, each read twice, against the values worked out afresh.
    struct Shown {
        // Inside this class the name means this struct and hides the fixture's Shown(name).
        std::uint64_t power, stamina, recovery;
    };
    Shown Read() const {
        PlayerController* player = PlayerController::Instance();
        Shown first{Bits(player->SummonPower()), Bits(player->StaminaMax()),
                    Bits(player->StaminaRecoverySpeed())};
        // Asked again with nothing changed in between, so an answer that differs between a first
        // and a repeated read is caught.
        Shown again{Bits(player->SummonPower()), Bits(player->StaminaMax()),
                    Bits(player->StaminaRecoverySpeed())};
        EXPECT_EQ(first.power, again.power);
        EXPECT_EQ(first.stamina, again.stamina);
        EXPECT_EQ(first.recovery, again.recovery);
        // No gift factor here, though the gift cases below expect power to move: GetStatValue has
        // to account for the gift itself for this stat, while the two stamina values are
        // multiplied outside it.
        EXPECT_EQ(first.power, Bits(Fresh(PlayerStatType::pullPower)));
        EXPECT_EQ(first.stamina,
                  Bits(Fresh(PlayerStatType::stamina) * Gift(&AttackBuffGiftDataSO::staminaMultiplier)));
        EXPECT_EQ(first.recovery, Bits(Fresh(PlayerStatType::staminaRecovery) *
                                       Gift(&AttackBuffGiftDataSO::staminaRecoveryMultiplier)));
        return first;
    }
};

// The stats are asked several times a frame; whatever the record or the design changes, by
// whatever path, the next read gives the value worked out afresh, bit for bit.
TEST_F(StatValuesTest, EveryKindOfChangeReachesTheNextRead) {
    Build();
    Frames(2);
    PlayerData& record = *SaveLoadManager::LiveRecord();
    GameDesignSO& config = *GameDesign::Config();
    const auto& rods = config.equippables[EquippableCategory::fishingRod];
    // With a single rod the last one would also be the first, and there would be no better one to
    // change to.
    ASSERT_GE(rods.size(), 2u);
    EquippableDataSO* better = rods.back();
    const auto giftIt =
        std::find_if(config.freeGifts.begin(), config.freeGifts.end(),
                     [](FreeGiftsDataSO* g) { return dynamic_cast<AttackBuffGiftDataSO*>(g); });
    ASSERT_NE(giftIt, config.freeGifts.end());
    const SaveScriptable<FreeGiftsDataSO> attackGift = (*giftIt)->GetSave();

    // Run from top to bottom on one record. The second copy counts because the rod is already
    // worn, the gift can run out because the case before started it, and the new record comes last
    // because it wipes the rest.
    const struct {
        const char* change;
        std::function<void()> make;
        bool power, stamina, recovery;  // which of the three it moves
    } cases[] = {
        {"power level up", [&] { record.playerStatsLevel[Stat(PlayerStatType::pullPower)->GetSave()] += 3; },
         true, false, false},
        {"stamina level up", [&] { record.playerStatsLevel[Stat(PlayerStatType::stamina)->GetSave()] += 2; },
         false, true, false},
        {"player level up", [&] { record.playerLevel += 4; }, true, true, true},
        {"a better rod worn",
         [&] {
             record.unlockedEquippables[EquippableCategory::fishingRod][better->GetSave()].amount = 1;
             record.equippedEquippables[EquippableCategory::fishingRod] = better->GetSave();
         },
         true, false, false},
        {"a second copy of the rod",
         [&] { record.unlockedEquippables[EquippableCategory::fishingRod][better->GetSave()].amount = 2; },
         true, false, false},
        {"the attack gift running", [&] { record.freeGifts[attackGift].timer_seconds = 300; }, true, true,
         true},
        {"the attack gift run out", [&] { record.freeGifts[attackGift].timer_seconds = 0; }, true, true,
         true},
        {"the design's base value", [&] { Stat(PlayerStatType::staminaRecovery)->statValueBase += 1; }, false,
         false, true},
        {"a new record in the same place", [&] { record = PlayerData{}; }, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const Shown before = Read();
        c.make();
        // No frame runs between the change and this read, so the new value cannot depend on an
        // update in the scene.
        const Shown after = Read();
        // Fails both ways: when a value that should move stays, and when one that should stay
        // moves.
        EXPECT_EQ(before.power != after.power, c.power);
        EXPECT_EQ(before.stamina != after.stamina, c.stamina);
        EXPECT_EQ(before.recovery != after.recovery, c.recovery);
        Frames(1);
    }
}
}  // namespace
