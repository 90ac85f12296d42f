// Child of the save kill test: loads the record from the data folder, then bumps
// playerLevel and saves, forever, reporting each value before and after its write.
// The parent kills it at random moments and checks what the next load finds.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "game/Utility/DurableFile.h"
#include "game/Utility/SaveLoadManager.h"

namespace {

void Report(const char* what, int value) {
    char line[64];
    int n = std::snprintf(line, sizeof line, "%s %d\n", what, value);
    // Unbuffered, so a line the parent reads is exactly what happened before the kill.
    ssize_t ignored = ::write(STDOUT_FILENO, line, static_cast<std::size_t>(n));
    (void)ignored;
}

}  // namespace

int main() {
    DurableFile file(SaveLoadManager::FilePath());
    PlayerData record;
    auto loaded = file.Load([&](const std::vector<std::uint8_t>& bytes) {
        return SaveLoadManager::Decode(bytes, record);
    });
    for (const auto& problem : loaded.problems) std::fprintf(stderr, "%s\n", problem.c_str());
    Report("loaded", record.playerLevel);
    for (;;) {
        ++record.playerLevel;
        record.resources[SaveScriptable<ResourceDataSO>("kill-test-gold")] = BigNumber(record.playerLevel * 10.0);
        Report("attempt", record.playerLevel);
        std::string error;
        if (!file.Write(SaveLoadManager::codec().serialize(record), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        Report("commit", record.playerLevel);
    }
}
