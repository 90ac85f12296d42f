// Save files against the platform's own serializer (Mono's), both ways: the peer reads what
// we write and prints it, we read what the peer writes; the peer rewriting our bytes must give
// the same bytes back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "game/Data/EnemyDataSO.h"
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Utility/PlayerDataSerializer.h"
#include "game/Utility/SaveLoadManager.h"

namespace fs = std::filesystem;

namespace {

std::string Str(const std::string& s) {
    if (s.empty()) return "null";  // empty texts travel as null
    std::string o = "\"";
    // Unsigned matters here: as signed chars, the bytes of UTF-8 letters would be negative, count
    // as below 0x20 and be escaped instead of copied.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            o += '\\';
            o += static_cast<char>(c);
        } else if (c < 0x20) {
            // An escape is six characters plus the terminating zero, so eight bytes are enough.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            o += buf;
        } else {
            o += static_cast<char>(c);
        }
    }
    return o + "\"";
}

// Gives the bit pattern as 16 hex digits instead of a decimal number. This avoids differences in
// number formatting between the two sides and keeps -0.0 apart from 0.0 and one NaN pattern apart
// from another. 1.0 becomes 3ff0000000000000.
std::string Num(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(bits));
    return buf;
}

const char* Bool(bool b) {
    return b ? "true" : "false";
}
template <class T>
std::string Key(const SaveScriptable<T>& k) {
    return Str(k.Guid());
}
// Enum keys are printed as their number, so the text does not depend on the names of the
// enumerators.
template <class E>
std::string EnumKey(E e) {
    return std::to_string(static_cast<int>(e));
}

// The same canonical text as the peer's Print.
std::string Print(const PlayerData& p) {
    std::ostringstream o;
    auto line = [&](const std::string& n, const std::string& v) { o << n << '=' << v << '\n'; };
    // Prints the size first and then the entries in iteration order, so a changed order shows up
    // as a difference too. The key function makes the text in brackets, and the value function
    // gets the full name and may print several lines. A resource entry reads
    // resources["res/7"]=3ff0000000000000.
    auto map = [&](const std::string& n, const auto& m, auto key, auto value) {
        line(n + ".count", std::to_string(m.size()));
        for (const auto& [k, v] : m) value(n + "[" + key(k) + "]", v);
    };
    map("gameSettings.settingsState", p.gameSettings.settingsState, EnumKey<GameSettings::SettingsType>,
        [&](const std::string& n, bool v) { line(n, Bool(v)); });
    line("playerLevel", std::to_string(p.playerLevel));
    line("playerFeverModeCounter", std::to_string(p.playerFeverModeCounter));
    line("playerBankModeCounter", std::to_string(p.playerBankModeCounter));
    map("playerStatsLevel", p.playerStatsLevel, Key<PlayerStatDataSO>,
        [&](const std::string& n, int v) { line(n, std::to_string(v)); });
    map("resources", p.resources, Key<ResourceDataSO>,
        [&](const std::string& n, BigNumber v) { line(n, Num(v.value)); });
    // The outer value is itself a map, so its value function calls map again with the longer name.
    // This gives lines such as unlockedEquippables[0].count=40 and
    // unlockedEquippables[0]["rod#0"].amount=1.
    map("unlockedEquippables", p.unlockedEquippables, EnumKey<EquippableDataSO::EquippableCategory>,
        [&](const std::string& n, const PlayerData::EquippableMap& inner) {
            map(n, inner, Key<EquippableDataSO>,
                [&](const std::string& n2, const EquippableDataSO::EquippableSaveData& v) {
                    line(n2 + ".amount", std::to_string(v.amount));
                });
        });
    map("equippedEquippables", p.equippedEquippables, EnumKey<EquippableDataSO::EquippableCategory>,
        [&](const std::string& n, const SaveScriptable<EquippableDataSO>& v) { line(n, Key(v)); });
    map("unlockedObjects", p.unlockedObjects, Key<EnemyDataSO>,
        [&](const std::string& n, const EnemyDataSO::EnemySaveData& v) {
            line(n + ".challengeLevel", std::to_string(v.challengeLevel));
        });
    line("selectedObject", Key(p.selectedObject));
    map("randomBoxes", p.randomBoxes, Key<RandomBoxSO>,
        [&](const std::string& n, const RandomBoxSO::SaveData& v) {
            line(n + ".experience", std::to_string(v.experience));
            line(n + ".level", std::to_string(v.level));
            line(n + ".freeTimer_seconds", std::to_string(v.freeTimer_seconds));
            line(n + ".firstFreeBoxOpened", Bool(v.firstFreeBoxOpened));
        });
    line("equippablesDropHistory.count", std::to_string(p.equippablesDropHistory.size()));
    // A list and not a map: the index stands in the brackets, and a repeated guid would appear
    // once per position.
    for (size_t i = 0; i < p.equippablesDropHistory.size(); ++i)
        line("equippablesDropHistory[" + std::to_string(i) + "]", Key(p.equippablesDropHistory[i]));
    map("missions", p.missions, Key<MissionDataSO>,
        [&](const std::string& n, const MissionDataSO::MissionSaveData& v) {
            line(n + ".currentValue", std::to_string(v.currentValue));
            line(n + ".claimedValue", std::to_string(v.claimedValue));
        });
    map("freeGifts", p.freeGifts, Key<FreeGiftsDataSO>,
        [&](const std::string& n, const FreeGiftsDataSO::FreeGiftSaveData& v) {
            line(n + ".timer_seconds", std::to_string(v.timer_seconds));
        });
    line("userTimeZone", Str(p.userTimeZone));
    // An absent object gives a single null line, which keeps it distinct from a present one whose
    // fields are zero or false.
    if (!p.loginGiftsSave) {
        line("loginGiftsSave", "null");
    } else {
        line("loginGiftsSave.lastClaimedDay", std::to_string(p.loginGiftsSave->lastClaimedDay));
        line("loginGiftsSave.currentStreak", std::to_string(p.loginGiftsSave->currentStreak));
        line("loginGiftsSave.claimed", Bool(p.loginGiftsSave->claimed));
        line("loginGiftsSave.claimed_RV", Bool(p.loginGiftsSave->claimed_RV));
    }
    line("currentTutorialPhase", std::to_string(p.currentTutorialPhase));
    return o.str();
}

template <class T>
SaveScriptable<T> G(const std::string& guid) {
    return SaveScriptable<T>(guid);
}

using Category = EquippableDataSO::EquippableCategory;

// Builds a large record with extreme values, empty parts and awkward texts. The result is the same
// on every call, so a test can call it again for the expected value.
PlayerData LateGame() {
    PlayerData p;
    p.gameSettings.settingsState[GameSettings::SettingsType::haptics] = false;
    p.playerLevel = 342;
    p.playerFeverModeCounter = 17;
    // The lowest 32-bit value, which needs its sign and full width to survive the trip.
    p.playerBankModeCounter = std::numeric_limits<int32_t>::min();
    for (int i = 0; i < 9; ++i)
        p.playerStatsLevel.Add(G<PlayerStatDataSO>("3f2a9c1e-stat-" + std::to_string(i)), i * 997);
    // Values that are easily damaged: one near the top of the range, a negative subnormal, NaN,
    // both infinities and negative zero. 4503599627370497 is 2^52 + 1, so its last mantissa bit
    // must be kept.
    const double amounts[] = {9.99e307,
                              -1e-310,
                              std::nan(""),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::infinity(),
                              -0.0,
                              4503599627370497.0,
                              1.0};
    for (size_t i = 0; i < std::size(amounts); ++i)
        p.resources.Add(G<ResourceDataSO>("res/" + std::to_string(i)), BigNumber(amounts[i]));
    const char* names[] = {"rod", "costume", "relic"};
    for (int c = 0; c < 3; ++c) {
        // The indexing creates the inner map even when nothing is added, so the category without
        // items is stored as an empty map and not left out.
        auto& inner = p.unlockedEquippables[static_cast<Category>(c)];
        // Gives 40 rods, no costumes and 106 relics.
        int count = c == 1 ? 0 : 40 + c * 33;  // one category owns nothing
        for (int i = 0; i < count; ++i)
            inner.Add(G<EquippableDataSO>(std::string(names[c]) + "#" + std::to_string(i)), {i % 6 + 1});
        // The last item owned is the one equipped, here rod#39 and relic#105. The empty category
        // gets no equipped entry at all.
        if (count)
            p.equippedEquippables.Add(
                static_cast<Category>(c),
                G<EquippableDataSO>(std::string(names[c]) + "#" + std::to_string(count - 1)));
    }
    for (int i = 0; i < 500; ++i)
        p.unlockedObjects.Add(G<EnemyDataSO>("enemy-" + std::to_string(i)),
                              EnemyDataSO::EnemySaveData(i % 11));
    // The guid of the last enemy added above, so the selection refers to a key that is also in the
    // map.
    p.selectedObject = G<EnemyDataSO>("enemy-499");
    for (int i = 0; i < 4; ++i)
        p.randomBoxes.Add(G<RandomBoxSO>("box " + std::to_string(i)), {i, 100 + i, i * 37, i % 2 == 0});
    // An index that would pick the costume takes a rod instead, since no costumes are owned. The
    // list starts rod#0, rod#3, relic#6 and its highest rod is rod#27, so the entries name items
    // that exist above.
    for (int i = 0; i < 10; ++i)
        p.equippablesDropHistory.push_back(
            G<EquippableDataSO>(std::string(names[i % 3 == 1 ? 0 : i % 3]) + "#" + std::to_string(i * 3)));
    for (int i = 0; i < 48; ++i)
        p.missions.Add(G<MissionDataSO>("mission-" + std::to_string(i)), {i * 12345, i * 12000});
    p.freeGifts.Add(G<FreeGiftsDataSO>("gift-ÄÖÜ"), {300});
    // Together with the gift's guid this covers letters of two, three and four UTF-8 bytes, where
    // byte length and character count differ, and the characters that Str has to escape.
    p.userTimeZone = "Asia/Tōkyō \"quoted\" \\ back\tslash 🐟";
    p.loginGiftsSave = DailyLoginGiftsSave{17, 6, true, true};
    p.currentTutorialPhase = 9;
    return p;
}

PlayerData Fresh() {
    PlayerData p;
    // Makes the login gifts absent, so this record takes the null branch in Print and in the
    // serializers.
    p.loginGiftsSave.reset();
    return p;
}

class PlayerDataInterop : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty path means there is no Mono to run. Skipping in SetUp also keeps the test body
        // from running, so Peer is not reached with an empty command.
        if (std::string(BEAMCALLER_MONO).empty())
            GTEST_SKIP()
                << "mono is not installed; the save file interop checks need mono-runtime and mono-mcs";
        // The directory carries the name of the running test, so tests do not share files. It is
        // emptied at the start and not at the end: old output cannot pass for new, and the files
        // of a failed run stay for inspection.
        dir_ = fs::path(BEAMCALLER_BINARY_DIR) / "test-data" / "tests_mono" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    // Runs the peer program and waits for it to end; an exit status other than zero fails the
    // test. The fatal assertion leaves this helper alone, so the calling test goes on to its
    // comparisons. The arguments pass through the shell unquoted, so paths in them must contain no
    // spaces.
    void Peer(const std::string& args) {
        std::string cmd = std::string(BEAMCALLER_MONO) + " " + BEAMCALLER_MONO_PEER + " " + args;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    fs::path Path(const std::string& name) const { return dir_ / name; }

    // A file that cannot be opened yields an empty vector, which then shows up as a mismatch in
    // the caller. Binary mode prevents line ending translation.
    static std::vector<uint8_t> ReadBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string ReadText(const fs::path& p) {
        auto b = ReadBytes(p);
        return {b.begin(), b.end()};
    }
    static void WriteBytes(const fs::path& p, const std::vector<uint8_t>& b) {
        // The stream is closed on return, so the peer can read the complete file right afterwards.
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    fs::path dir_;
};

TEST_F(PlayerDataInterop, PeerReadsWhatWeWriteAndWritesTheSameBytes) {
    struct Case {
        const char* name;
        PlayerData record;
    } cases[] = {{"late", LateGame()}, {"fresh", Fresh()}, {"default", PlayerData{}}};
    // The peer gets the same file twice: print shows that it understood the values, rewrite that
    // it would lay out the same graph in the same bytes. Matching values alone would not prove the
    // second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> ours = SerializePlayerData(c.record);
        WriteBytes(Path(std::string(c.name) + ".dat"), ours);
        Peer("print " + Path(std::string(c.name) + ".dat").string() + " " +
             Path(std::string(c.name) + ".txt").string());
        EXPECT_EQ(ReadText(Path(std::string(c.name) + ".txt")), Print(c.record));
        Peer("rewrite " + Path(std::string(c.name) + ".dat").string() + " " +
             Path(std::string(c.name) + ".back").string());
        // Compared as a plain condition, so a mismatch prints the message and not two large byte
        // arrays.
        EXPECT_TRUE(ReadBytes(Path(std::string(c.name) + ".back")) == ours)
            << "the platform writes this graph differently";
    }
}

TEST_F(PlayerDataInterop, WeReadWhatThePeerWritesAndWriteTheSameBytes) {
    // Here the peer builds its own late record and writes it as a save and as text, so our reader
    // is tested on bytes that our writer had no part in.
    Peer("late " + Path("late.dat").string() + " " + Path("late.txt").string());
    std::vector<uint8_t> theirs = ReadBytes(Path("late.dat"));
    PlayerData back = DeserializePlayerData(theirs);
    EXPECT_EQ(Print(back), ReadText(Path("late.txt")));
    // Writing the decoded record again checks that reading lost nothing the file format depends
    // on, such as the order of entries.
    EXPECT_TRUE(SerializePlayerData(back) == theirs)
        << "our writer differs from the platform's for the same graph";
}

TEST_F(PlayerDataInterop, FilesWithTheCheckAndFilesWithoutItLoadOnBothSides) {
    // The game's file: the platform reads the record and stops at its end record.
    std::string error;
    auto ours = SaveLoadManager::EncodeFile(LateGame(), 12, error);
    // Must be fatal, because the next line dereferences the result.
    ASSERT_TRUE(ours) << error;
    WriteBytes(Path("ours.dat"), *ours);
    Peer("print " + Path("ours.dat").string() + " " + Path("ours.txt").string());
    EXPECT_EQ(ReadText(Path("ours.txt")), Print(LateGame()));

    // The platform's file has no check: it loads as it stands, with no generation, so long
    // as its values are ones the game writes (the late-game record above holds NaN).
    PlayerData playable = LateGame();
    // Replaces the negative subnormal, NaN and both infinities with 1. Negative zero passes the
    // test, as it is not less than zero, and stays in the record.
    for (auto& [key, amount] : playable.resources)
        if (!std::isfinite(amount.value) || amount.value < 0) amount = BigNumber(1);
    playable.playerBankModeCounter = 3;
    WriteBytes(Path("playable.dat"), SerializePlayerData(playable));
    // The rewrite makes the bytes under test the platform's own output and not ours.
    Peer("rewrite " + Path("playable.dat").string() + " " + Path("theirs.dat").string());
    PlayerData back;
    DurableFile::Verdict verdict = SaveLoadManager::DecodeFile(ReadBytes(Path("theirs.dat")), back);
    EXPECT_EQ(verdict.error, "");
    // The absent generation, together with the empty error, tells a file accepted without a check
    // from one that carried a check.
    EXPECT_FALSE(verdict.generation);
    EXPECT_EQ(back, playable);
}

}  // namespace
