// Repeats the trials a save must survive and counts what each kept:
//   damage: a saved file and its backup, the file then damaged at random (a flipped bit, a
//           changed byte, a zeroed sector, cut short, garbage after it, an older copy in its
//           place); the load must find the newest intact record, or the one before it, and
//           never a different one.
//   kill:   a process that saves in a loop killed at a random moment (see KillRun.h).
// Prints "N trials, N kept, 0 lost" and exits non-zero when anything was lost.
//   save_torture <helper> <damage trials> <kill trials> [seed]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/savekill/KillRun.h"

namespace fs = std::filesystem;

namespace {

struct Tally {
    long trials = 0, kept = 0, lost = 0;
    void Add(const std::string& what, const std::string& failure) {
        ++trials;
        if (failure.empty()) {
            ++kept;
        } else {
            ++lost;
            std::fprintf(stderr, "lost (%s): %s\n", what.c_str(), failure.c_str());
        }
    }
};

PlayerData Record(std::mt19937& rng, int level) {
    PlayerData p;
    p.playerLevel = level;
    for (int i = 0; i < 6; ++i)
        p.playerStatsLevel.Add(SaveScriptable<PlayerStatDataSO>("stat-" + std::to_string(i)),
                               static_cast<int>(rng() % 90));
    p.resources.Add(SaveScriptable<ResourceDataSO>("gold"),
                    BigNumber(static_cast<double>(rng() % 100000000)));
    auto& rods = p.unlockedEquippables[EquippableDataSO::EquippableCategory::fishingRod];
    for (int i = 0; i < 8; ++i)
        rods.Add(SaveScriptable<EquippableDataSO>("rod-" + std::to_string(i)),
                 {static_cast<int>(1 + rng() % 5)});
    for (int i = 0; i < 20; ++i)
        p.unlockedObjects.Add(SaveScriptable<EnemyDataSO>("obj-" + std::to_string(i)),
                              EnemyDataSO::EnemySaveData(static_cast<int>(rng() % 9)));
    p.selectedObject = SaveScriptable<EnemyDataSO>("obj-" + std::to_string(rng() % 20));
    p.userTimeZone = "Europe/Zurich";
    return p;
}

void Put(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One damage trial in `folder`; empty when the load kept an intact record.
std::string DamageTrial(const fs::path& folder, std::mt19937& rng, std::string& kind) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    DurableFile file(folder / "playerDataV2.dat");
    const PlayerData older = Record(rng, 10), newer = Record(rng, 11);
    std::string error;
    const std::uint64_t generation = 1 + rng() % 1000;
    auto olderBytes = SaveLoadManager::EncodeFile(older, generation, error);
    auto newerBytes = SaveLoadManager::EncodeFile(newer, generation + 1, error);
    if (!olderBytes || !newerBytes || !file.Write(*olderBytes, error) || !file.Write(*newerBytes, error))
        return "setup: " + error;

    std::vector<std::uint8_t> bytes = *newerBytes;
    const std::size_t at = rng() % bytes.size();
    bool rolledBack = false;
    switch (rng() % 6) {
        case 0:
            kind = "bit";
            bytes[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
            break;
        case 1:
            kind = "byte";
            bytes[at] = static_cast<std::uint8_t>(rng());
            break;
        case 2:
            kind = "sector";
            for (std::size_t i = at & ~std::size_t{511}; i < bytes.size() && i < (at | 511) + 1; ++i)
                bytes[i] = 0;
            break;
        case 3:
            kind = "cut";
            bytes.resize(at);
            break;
        case 4:
            kind = "garbage after";
            for (int i = 0, n = 1 + static_cast<int>(rng() % 64); i < n; ++i)
                bytes.push_back(static_cast<std::uint8_t>(rng()));
            break;
        default:
            kind = "older copy";
            bytes = *olderBytes;  // and the newer one as its backup
            Put(file.BackupPath(), *newerBytes);
            rolledBack = true;
            break;
    }
    Put(file.Path(), bytes);

    savekill::Loaded loaded = savekill::LoadAsTheGameDoes(file);
    if (loaded.result.source == DurableFile::Source::none) return "neither copy loaded";
    const PlayerData& expected =
        rolledBack ? newer : (loaded.result.source == DurableFile::Source::primary ? newer : older);
    if (!(loaded.record == expected)) return "loaded a record that was never saved";
    // A file that is not used is kept aside, never removed.
    int aside = 0;
    for (auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        aside += name.find(".corrupt-") != std::string::npos || name.find(".older-") != std::string::npos;
    }
    if (loaded.result.source == DurableFile::Source::backup && aside != 1) return "the damaged file is gone";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: save_torture <helper> <damage trials> <kill trials> [seed]\n");
        return 2;
    }
    const std::string helper = argv[1];
    const long damageTrials = std::atol(argv[2]), killTrials = std::atol(argv[3]);
    std::mt19937 rng(argc > 4 ? static_cast<unsigned>(std::atol(argv[4])) : 20261230u);
    const fs::path root = fs::temp_directory_path() / ("save-torture-" + std::to_string(::getpid()));

    Tally damage, kills;
    for (long i = 0; i < damageTrials; ++i) {
        std::string kind;
        std::string failure = DamageTrial(root / "damage", rng, kind);
        damage.Add("damage " + kind, failure);
    }

    const fs::path folder = root / "kill";
    fs::create_directories(folder);
    ::setenv("BEAMCALLER_DATA_DIR", folder.c_str(), 1);  // read by the helper
    DurableFile file(folder.string() + SaveLoadManager::fileName);
    int lastCommitted = 0;
    for (long i = 0; i < killTrials; ++i) {
        savekill::ChildRun run = savekill::RunAndKill(helper, rng, i % 2 == 1);
        savekill::Loaded loaded = savekill::LoadAsTheGameDoes(file);
        kills.Add("kill", savekill::Judge(run, loaded, lastCommitted));
        lastCommitted = loaded.record.playerLevel;
    }
    fs::remove_all(root);

    std::printf("damage: %ld trials, %ld kept, %ld lost\n", damage.trials, damage.kept, damage.lost);
    std::printf("kill: %ld trials, %ld kept, %ld lost\n", kills.trials, kills.kept, kills.lost);
    std::printf("%ld trials, %ld kept, %ld lost\n", damage.trials + kills.trials, damage.kept + kills.kept,
                damage.lost + kills.lost);
    return damage.lost + kills.lost == 0 ? 0 : 1;
}
