// The autoplayer plays whole sessions of the real scene: upgrades and levels in ten minutes,
// objects unlocked through challenges, boxes, equipment and missions in half an hour, with
// the analytics events and a save the design tool accepts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/tools/RunCommand.h"

namespace {
namespace fs = std::filesystem;

std::string Capture(const std::string& command, int* exitCode = nullptr) {
    CommandRun run = RunCommand(command);
    if (exitCode) *exitCode = run.code;
    return run.out;
}

struct Session {
    fs::path dir;
    nlohmann::json state;
    ~Session() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// A new player in a data folder of its own. Every save is flushed to disk as in the game, so
// a memory-backed folder keeps the run's wall time about frames.
void Play(Session& run, int seconds) {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    run.dir = base / ("beamcaller-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(seconds));
    fs::remove_all(run.dir);
    fs::create_directories(run.dir);
    const std::string out = Capture("BEAMCALLER_DATA_DIR='" + run.dir.string() +
                                    "' '" BEAMCALLER_GAME "' --headless --autoplay --seed 3 --seconds " +
                                    std::to_string(seconds) + " 2>/dev/null");
    const auto end = out.find_last_not_of('\n');
    ASSERT_NE(end, std::string::npos) << out;
    const auto lineStart = out.rfind('\n', end);
    run.state = nlohmann::json::parse(out.substr(lineStart == std::string::npos ? 0 : lineStart + 1, end + 1),
                                      nullptr, false);
    ASSERT_FALSE(run.state.is_discarded()) << out;
    EXPECT_EQ(run.state["frames"].get<long>(), 60L * seconds);
}

TEST(AutoplayRunTest, TenMinutesGainLevelsAndUpgradesAndSaveAValidRecord) {
    Session run;
    ASSERT_NO_FATAL_FAILURE(Play(run, 600));
    const nlohmann::json& s = run.state;
    EXPECT_GE(s["playerLevel"].get<int>(), 3) << s.dump();
    EXPECT_GE(s["statUpgrades"].get<int>(), 5) << s.dump();
    EXPECT_GT(s["summons"].get<int>(), 0) << s.dump();
    for (const char* field :
         {"challengesWon", "challengesLost", "feverModes", "bankModes", "boxesOpened", "missionsClaimed",
          "selectedObjectIndex", "tutorialPhase", "equippedGrade", "resources"})
        EXPECT_TRUE(s.contains(field)) << field;

    int exitCode = -1;
    const std::string report = Capture(
        "'" BEAMCALLER_DESIGN_TOOL "' save check '" + (run.dir / "playerDataV2.dat").string() + "' 2>&1",
        &exitCode);
    EXPECT_EQ(exitCode, 0) << report;
}

TEST(AutoplayRunTest, HalfAnHourUnlocksObjectsOpensBoxesEquipsAndClaims) {
    Session run;
    ASSERT_NO_FATAL_FAILURE(Play(run, 1800));
    const nlohmann::json& s = run.state;
    EXPECT_GE(s["challengesWon"].get<int>(), 3) << s.dump();
    EXPECT_GE(s["selectedObjectIndex"].get<int>(), 3) << s.dump();
    EXPECT_GE(s["boxesOpened"].get<int>(), 1) << s.dump();
    EXPECT_GE(s["missionsClaimed"].get<int>(), 1) << s.dump();
    int bestGrade = -1;
    for (const auto& [category, grade] : s["equippedGrade"].items())
        bestGrade = std::max(bestGrade, grade.get<int>());
    EXPECT_GE(bestGrade, 1) << "nothing better than the first grade worn: " << s.dump();

    std::ifstream events(run.dir / "analytics.jsonl");
    ASSERT_TRUE(events) << "no analytics file";
    std::string all((std::istreambuf_iterator<char>(events)), {});
    for (const char* id :
         {"\"Creature_Summoned:", "\"ChallengeStarted:", "\"OnStatUpgraded:", "\"RandomBoxOpen:"})
        EXPECT_NE(all.find(id), std::string::npos) << id;
}
}  // namespace
