// Child of the save kill test: loads the record from the data folder, then bumps
// playerLevel and hands each record to the save writer, forever. It reports each value
// when handed over ("attempt"), when the writer begins it ("begin") and once the writer
// has put it on disk ("commit"). The parent kills it at random moments and checks what
// the next load finds.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "game/Utility/DurableFile.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Utility/SaveWriter.h"

namespace {

void Report(const char* what, long value) {
    char line[64];
    int n = std::snprintf(line, sizeof line, "%s %ld\n", what, value);
    // Unbuffered and in one call, so a line the parent reads is exactly what happened
    // before the kill, in the order it happened on either thread.
    ssize_t ignored = ::write(STDOUT_FILENO, line, static_cast<std::size_t>(n));
    (void)ignored;
}

}  // namespace

int main() {
    DurableFile file(SaveLoadManager::FilePath());
    PlayerData record;
    PlayerData backup;
    auto loaded = file.Load([&](const std::vector<std::uint8_t>& bytes, DurableFile::Source which) {
        return SaveLoadManager::DecodeFile(bytes, which == DurableFile::Source::backup ? backup : record);
    });
    if (loaded.source == DurableFile::Source::backup) record = backup;
    for (const auto& problem : loaded.problems) std::fprintf(stderr, "%s\n", problem.c_str());
    const long start = record.playerLevel;
    Report("loaded", start);
    // Snapshot n holds the level start + n.
    SaveWriter writer([&](std::uint64_t number, std::span<const std::uint8_t> bytes, std::string& error) {
        const long value = start + static_cast<long>(number);
        Report("begin", value);
        if (!file.Write(bytes, error)) return false;
        Report("commit", value);
        return true;
    });
    std::uint64_t generation = loaded.generation;
    for (;;) {
        ++record.playerLevel;
        record.resources[SaveScriptable<ResourceDataSO>("kill-test-gold")] =
            BigNumber(record.playerLevel * 10.0);
        Report("attempt", record.playerLevel);
        std::string error;
        auto bytes = SaveLoadManager::EncodeFile(record, ++generation, error);
        if (!bytes) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ::_exit(1);
        }
        const std::uint64_t number = writer.Submit(std::move(*bytes));
        for (const SaveWriter::Failure& failure : writer.TakeFailures()) {
            std::fprintf(stderr, "%s\n", failure.error.c_str());
            ::_exit(1);
        }
        // Let a few records pile up behind the write in progress, so most writes replace
        // waiting ones, but keep the writer close enough that kills find fresh commits.
        if (number - writer.Committed() >= 4) writer.Flush();
    }
}
