// Writing and reading a late-game save record. With BEAMCALLER_SAVE_FILE set, the record is
// the one in that file (scripts/bench-save.sh passes the platform peer's record, so both
// serializers time the same graph).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Utility/PlayerDataSerializer.h"

namespace {

// Times turning a PlayerData into bytes and back, both on the record LateGameRecord returns. That
// record is decoded from a file when the environment names one, otherwise filled in here with
// fixed counts and made-up ids, so every run without a file handles the same data. Setup stays
// outside the timed loops.
PlayerData LateGameRecord() {
    if (const char* path = std::getenv("BEAMCALLER_SAVE_FILE")) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return DeserializePlayerData(bytes);
    }
    PlayerData p;
    for (int i = 0; i < 8; ++i)
        p.playerStatsLevel.Add(SaveScriptable<PlayerStatDataSO>("stat-" + std::to_string(i)), i * 40);
    // Amounts run from 0 to 5e30, so a zero is stored beside very large numbers.
    for (int i = 0; i < 6; ++i)
        p.resources.Add(SaveScriptable<ResourceDataSO>("res-" + std::to_string(i)), BigNumber(1e30 * i));
    for (int c = 0; c < 3; ++c) {
        // Indexing creates the category's inner map on first use; three categories of 30 give 90
        // entries.
        auto& inner = p.unlockedEquippables[static_cast<EquippableDataSO::EquippableCategory>(c)];
        for (int i = 0; i < 30; ++i)
            inner.Add(SaveScriptable<EquippableDataSO>("eq-" + std::to_string(c) + "-" + std::to_string(i)),
                      {i});
    }
    for (int i = 0; i < 240; ++i)
        p.unlockedObjects.Add(SaveScriptable<EnemyDataSO>("obj-" + std::to_string(i)),
                              EnemyDataSO::EnemySaveData(i % 9));
    // These ids repeat the first ten of category 0 above, so keep both spellings in step.
    for (int i = 0; i < 10; ++i) p.equippablesDropHistory.emplace_back("eq-0-" + std::to_string(i));
    for (int i = 0; i < 36; ++i)
        p.missions.Add(SaveScriptable<MissionDataSO>("mission-" + std::to_string(i)), {i, i});
    p.userTimeZone = "Europe/Paris";
    return p;
}

void BM_SerializePlayerData(benchmark::State& state) {
    PlayerData record = LateGameRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        // The buffer is built and freed inside the loop, so its allocation counts in the time.
        std::vector<uint8_t> out = SerializePlayerData(record);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerializePlayerData)->Unit(benchmark::kMicrosecond);

void BM_DeserializePlayerData(benchmark::State& state) {
    // Even a record loaded from a file is encoded again here, so decoding is timed on this
    // serializer's own output.
    std::vector<uint8_t> bytes = SerializePlayerData(LateGameRecord());
    for (auto _ : state) {
        // Destroying the record at the end of each pass is part of the measured time.
        PlayerData record = DeserializePlayerData(bytes);
        benchmark::DoNotOptimize(&record);
    }
}
BENCHMARK(BM_DeserializePlayerData)->Unit(benchmark::kMicrosecond);

}  // namespace
