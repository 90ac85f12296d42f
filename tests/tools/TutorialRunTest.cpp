#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/tools/RunCommand.h"

namespace {
namespace fs = std::filesystem;

std::string Capture(const std::string& command) {
    return RunCommand(command).out;
}

// A new player's headless run follows the guided phases to the first challenge and beyond,
// and never touches the progress in the data folder that is set.
TEST(TutorialRunTest, AHeadlessTutorialRunReachesTheEndAsANewPlayer) {
    const fs::path dir =
        fs::temp_directory_path() / ("beamcaller-tutorial-run-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path save = dir / "playerDataV2.dat";
    { std::ofstream(save) << "someone's progress"; }

    const std::string out = Capture("BEAMCALLER_DATA_DIR='" + dir.string() +
                                    "' '" BEAMCALLER_GAME "' --headless --tutorial --seconds 90 2>/dev/null");
    // The state is the last line.
    const auto end = out.find_last_not_of('\n');
    ASSERT_NE(end, std::string::npos) << out;
    const auto lineStart = out.rfind('\n', end);
    const nlohmann::json state = nlohmann::json::parse(
        out.substr(lineStart == std::string::npos ? 0 : lineStart + 1, end + 1), nullptr, false);
    ASSERT_FALSE(state.is_discarded()) << out;

    std::ifstream shipped(fs::path(BEAMCALLER_SOURCE_DIR) / "content" / "GameDesign.json");
    const nlohmann::json design = nlohmann::json::parse(shipped, nullptr, false);
    ASSERT_TRUE(design.contains("tutorialPhases"));
    EXPECT_EQ(state.value("tutorialPhase", -1), static_cast<int>(design["tutorialPhases"].size()))
        << state.dump();
    // The last phase ends when the guided challenge starts; the autoplayer then plays it.
    EXPECT_GT(state["challenge"]["destroyed"].get<int>(), 0) << state.dump();

    std::ifstream kept(save);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "someone's progress");
    fs::remove_all(dir);
}
}  // namespace
