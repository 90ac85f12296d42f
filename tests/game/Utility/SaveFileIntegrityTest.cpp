// The save file's own check and generation, and the values a file may not hold: damage that
// still decodes is refused, the newer of file and backup is loaded, and every refusal names
// the field.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Utility/PlayerDataSerializer.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Utility/SaveTrailer.h"

namespace {

// A key here is a guid string and nothing more; no asset object is built in these tests. The
// argument is a plain string, so the caller has to name the asset type itself, as in
// G<ResourceDataSO>("gold").
template <class T>
SaveScriptable<T> G(const std::string& guid) {
    return SaveScriptable<T>(guid);
}

using Category = EquippableDataSO::EquippableCategory;

// A mid-game record: a few of every kind of entry.
PlayerData MidGame() {
    PlayerData p;
    p.playerLevel = 23;
    p.playerFeverModeCounter = 4;
    // Levels run down from 67 for stat-0 to 62 for stat-5, so each entry holds a different value
    // and two swapped entries would show in the comparison.
    for (int i = 0; i < 6; ++i)
        p.playerStatsLevel.Add(G<PlayerStatDataSO>("stat-" + std::to_string(i)), 67 - i);
    p.resources.Add(G<ResourceDataSO>("gold"), BigNumber(1.25e9));
    p.resources.Add(G<ResourceDataSO>("gems"), BigNumber(340));
    auto& rods = p.unlockedEquippables[Category::fishingRod];
    // rod-0 gets an amount of 5 and rod-4 an amount of 1. The damage cases further down reach
    // these entries by guid with at(), so renaming one here breaks them.
    for (int i = 0; i < 5; ++i) rods.Add(G<EquippableDataSO>("rod-" + std::to_string(i)), {5 - i});
    p.equippedEquippables.Add(Category::fishingRod, G<EquippableDataSO>("rod-4"));
    for (int i = 0; i < 8; ++i)
        p.unlockedObjects.Add(G<EnemyDataSO>("obj-" + std::to_string(i)), EnemyDataSO::EnemySaveData(i));
    p.selectedObject = G<EnemyDataSO>("obj-7");
    p.randomBoxes.Add(G<RandomBoxSO>("box-rods"), {3, 12, 90, true});
    p.equippablesDropHistory = {G<EquippableDataSO>("rod-1"), G<EquippableDataSO>("rod-3")};
    p.missions.Add(G<MissionDataSO>("mission-level"), {23, 20});
    p.freeGifts.Add(G<FreeGiftsDataSO>("gift-gold"), {120});
    p.userTimeZone = "Europe/Zurich";
    p.currentTutorialPhase = 9;
    return p;
}

// Encodes the record with the given generation. A failed encoding is recorded as a test failure
// with its error, and an empty vector is returned, so the caller goes on instead of reading an
// empty result.
std::vector<std::uint8_t> FileOf(const PlayerData& record, std::uint64_t generation) {
    std::string error;
    auto bytes = SaveLoadManager::EncodeFile(record, generation, error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

TEST(SaveFileIntegrity, EveryDamagedByteOrBitIsRefusedNeverReadAsAnotherRecord) {
    const PlayerData good = MidGame();
    const std::vector<std::uint8_t> file = FileOf(good, 41);
    PlayerData back;
    // The undamaged file must first load as the same record; otherwise the refusals counted below
    // would prove nothing about the damage.
    ASSERT_EQ(SaveLoadManager::Decode(file, back), "");
    ASSERT_EQ(back, good);

    // The sequence of mt19937 is fixed by the C++ standard, and the code takes remainders instead
    // of a library distribution, so the seed picks the same numbers on every platform and a
    // failure can be repeated.
    std::mt19937 rng(16);
    int refused = 0, trials = 0;
    // Some 700 positions spread over the file, and every byte of the check itself.
    std::vector<std::size_t> positions;
    // Steps run from 1 to size / 350, about size / 700 on average. A file of 7000 bytes gives
    // steps of 1 to 20, 10.5 on average, and so some 670 positions. The file needs at least 350
    // bytes, or the remainder is taken by zero.
    for (std::size_t at = rng() % 5; at < file.size() - SaveTrailer::kSize;
         at += 1 + rng() % (file.size() / 350))
        positions.push_back(at);
    for (std::size_t at = file.size() - SaveTrailer::kSize; at < file.size(); ++at) positions.push_back(at);
    for (std::size_t at : positions) {
        // One random bit, and one random other byte.
        for (bool wholeByte : {false, true}) {
            std::vector<std::uint8_t> damaged = file;
            const auto bit = static_cast<std::uint8_t>(1u << (rng() % 8));
            const auto other = static_cast<std::uint8_t>(1 + rng() % 255);
            // Both masks are non-zero: bit is a power of two from 1 to 128 and other lies between
            // 1 and 255. The XOR therefore changes the byte each time; a zero mask would leave the
            // file whole and count as damage that still loads.
            damaged[at] ^= wholeByte ? other : bit;
            PlayerData read;
            const std::string error = SaveLoadManager::Decode(damaged, read);
            ++trials;
            if (!error.empty()) {
                ++refused;
                continue;
            }
            ADD_FAILURE() << "byte " << at << " damaged, and the file still loads"
                          << (read == good ? " (the same record)" : " as a different record");
        }
    }
    EXPECT_EQ(refused, trials);
}

TEST(SaveFileIntegrity, CutsAndTrailersThatDoNotFitAreRefused) {
    const PlayerData good = MidGame();
    const std::vector<std::uint8_t> file = FileOf(good, 7);
    // The record's bytes without the trailer. The cases below build their files from this and from
    // the last SaveTrailer::kSize bytes of a complete file.
    const std::vector<std::uint8_t> body = SerializePlayerData(good);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;  // nullptr: loads as the good record
    } cases[] = {
        {"the platform's file, without a check", body, nullptr},
        {"cut inside the check", {file.begin(), file.end() - 5}, "follow the end record"},
        {"cut inside the record",
         {file.begin(), file.begin() + static_cast<long>(body.size() / 2)},
         "ends early"},
        {"bytes after the check",
         [&] {
             auto b = file;
             b.push_back(0);
             return b;
         }(),
         "follow the end record"},
        {"a check twice",
         [&] {
             // The appended trailer is intact in itself, but it now stands behind a longer file
             // than the one it was made for, so the length gives it away. The range comes from
             // file, as a vector must not be inserted into itself by its own iterators.
             auto b = file;
             b.insert(b.end(), file.end() - SaveTrailer::kSize, file.end());
             return b;
         }(),
         "does not match the file's length"},
        {"another record's check",
         [&] {
             // Encoded with the same generation 7 as the good file, so a difference in generation
             // cannot be what causes the refusal.
             auto other = FileOf(PlayerData{}, 7);
             auto b = body;
             b.insert(b.end(), other.end() - SaveTrailer::kSize, other.end());
             return b;
         }(),
         "does not match the file's length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData read;
        const std::string error = SaveLoadManager::Decode(c.bytes, read);
        if (!c.error) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(read, good);
        } else {
            // Only a part of the message is compared, so the text around it may change while the
            // reason for the refusal has to stay.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    PlayerData read;
    EXPECT_EQ(SaveLoadManager::DecodeFile(file, read).generation, 7u);
    EXPECT_FALSE(SaveLoadManager::DecodeFile(body, read).generation) << "no check, no generation";
}

TEST(SaveFileIntegrity, TheNewerOfTwoCountedFilesWinsElseTheFileInPlace) {
    using V = DurableFile::Verdict;
    using S = DurableFile::Source;
    const V g3{{}, 3}, g5{{}, 5}, unchecked{};
    struct Case {
        const V* primary;
        const V* backup;
        S expected;
    } cases[] = {
        {&g5, &g3, S::primary},        {&g3, &g5, S::backup},         {&g5, &g5, S::primary},
        {&unchecked, &g5, S::primary}, {&g3, &unchecked, S::primary}, {nullptr, &g3, S::backup},
        {&g3, nullptr, S::primary},    {nullptr, nullptr, S::none},
    };
    // The backup is chosen in two situations: its generation is strictly higher, as 5 against 3,
    // or there is no primary at all. Equal generations, or a generation missing on either side,
    // leave the choice with the primary.
    for (const Case& c : cases) EXPECT_EQ(DurableFile::Newer(c.primary, c.backup), c.expected);
}

// The values are spoiled before the file is encoded, so the check at its end fits the bytes. A
// refusal must then come from the rule for the field and not from the check.
TEST(SaveFileIntegrity, ValuesTheGameNeverWritesAreDecidedPerField) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::function<void(PlayerData&)> damage;
        const char* error;                                // nullptr: loads
        // Cases that are refused leave this empty. A case whose error is nullptr must supply it,
        // because the loop calls it without a test and an empty std::function throws.
        std::function<void(const PlayerData&)> expect{};  // what it loads as
    } cases[] = {
        {"NaN gold", [&](PlayerData& p) { p.resources.at(G<ResourceDataSO>("gold")) = BigNumber(nan); },
         "resources[\"gold\"]: NaN is no amount"},
        {"minus infinity",
         [&](PlayerData& p) { p.resources.at(G<ResourceDataSO>("gems")) = BigNumber(-inf); },
         "resources[\"gems\"]: a negative amount"},
        {"negative gold", [&](PlayerData& p) { p.resources.at(G<ResourceDataSO>("gold")) = BigNumber(-5); },
         "resources[\"gold\"]: a negative amount"},
        {"infinite gold", [&](PlayerData& p) { p.resources.at(G<ResourceDataSO>("gold")) = BigNumber(inf); },
         nullptr,
         [](const PlayerData& p) {
             EXPECT_EQ(p.resources.at(G<ResourceDataSO>("gold")).value, std::numeric_limits<double>::max());
         }},
        {"minus zero", [&](PlayerData& p) { p.resources.at(G<ResourceDataSO>("gems")) = BigNumber(-0.0); },
         nullptr,
         [](const PlayerData& p) {
             // Minus zero compares equal to zero, so only the sign bit can tell whether it was
             // turned into plain zero.
             EXPECT_FALSE(std::signbit(p.resources.at(G<ResourceDataSO>("gems")).value));
         }},
        {"negative player level", [](PlayerData& p) { p.playerLevel = -1; }, "playerLevel: a negative value"},
        {"negative stat level",
         [](PlayerData& p) { p.playerStatsLevel.at(G<PlayerStatDataSO>("stat-2")) = -67; },
         "playerStatsLevel[\"stat-2\"]: a negative value (-67)"},
        {"negative challenge level",
         [](PlayerData& p) { p.unlockedObjects.at(G<EnemyDataSO>("obj-3")).challengeLevel = INT32_MIN; },
         "unlockedObjects[\"obj-3\"].challengeLevel"},
        {"negative amount owned",
         [](PlayerData& p) {
             p.unlockedEquippables.at(Category::fishingRod).at(G<EquippableDataSO>("rod-0")).amount = -1;
         },
         "unlockedEquippables[\"rod-0\"].amount"},
        {"negative box level", [](PlayerData& p) { p.randomBoxes.at(G<RandomBoxSO>("box-rods")).level = -2; },
         "randomBoxes[\"box-rods\"].level"},
        {"negative tutorial phase", [](PlayerData& p) { p.currentTutorialPhase = -9; },
         "currentTutorialPhase"},
        {"negative timers have run out",
         [](PlayerData& p) {
             // Unlike levels and amounts, a timer below zero is not refused: -30 and -1 both load
             // as 0.
             p.freeGifts.at(G<FreeGiftsDataSO>("gift-gold")).timer_seconds = -30;
             p.randomBoxes.at(G<RandomBoxSO>("box-rods")).freeTimer_seconds = -1;
         },
         nullptr,
         [](const PlayerData& p) {
             EXPECT_EQ(p.freeGifts.at(G<FreeGiftsDataSO>("gift-gold")).timer_seconds, 0);
             EXPECT_EQ(p.randomBoxes.at(G<RandomBoxSO>("box-rods")).freeTimer_seconds, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils a new copy, so the damage of one case cannot cause the error expected
        // of the next.
        PlayerData record = MidGame();
        c.damage(record);
        PlayerData read;
        const std::string error = SaveLoadManager::Decode(FileOf(record, 1), read);
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        } else {
            // Stops the test when loading failed, so expect does not look up entries in a record
            // that was not read.
            ASSERT_EQ(error, "");
            c.expect(read);
        }
    }
}

}  // namespace
