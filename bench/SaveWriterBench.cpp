// What a dirty frame pays for its save: the durable write done on the spot, against handing
// the bytes to the save writer, whose thread does the disk part. The bytes are the size of a
// late-game record; the folder is a fresh one under the system's temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/Utility/DurableFile.h"
#include "game/Utility/SaveWriter.h"

namespace {

struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("save-writer-bench-" + std::to_string(::getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
};

std::vector<std::uint8_t> RecordSizedBytes() {
    return std::vector<std::uint8_t>(40 * 1024, 0x5a);
}

void BM_SaveFrameDurableWriteOnTheSpot(benchmark::State& state) {
    Folder folder;
    DurableFile file(folder.path / "playerDataV2.dat");
    std::vector<std::uint8_t> bytes = RecordSizedBytes();
    for (auto _ : state) {
        std::string error;
        if (!file.Write(bytes, error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_SaveFrameDurableWriteOnTheSpot)->Unit(benchmark::kMicrosecond);

void BM_SaveFrameHandedToTheWriter(benchmark::State& state) {
    Folder folder;
    DurableFile file(folder.path / "playerDataV2.dat");
    std::vector<std::uint8_t> bytes = RecordSizedBytes();
    {
        SaveWriter writer([&](std::uint64_t, std::span<const std::uint8_t> b, std::string& error) {
            return file.Write(b, error);
        });
        for (auto _ : state) writer.Submit(bytes);  // the copy is part of what the frame pays
    }
}
BENCHMARK(BM_SaveFrameHandedToTheWriter)->Unit(benchmark::kMicrosecond);

}  // namespace
