// What the game does at start with design data, arguments and environments it cannot play
// on: it says why and leaves the player's saved game as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/tools/RunCommand.h"

namespace {
namespace fs = std::filesystem;

// Standard output and errors together.
CommandRun Shell(const std::string& command) {
    return RunCommand(command + " 2>&1");
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

nlohmann::json ReadJson(const fs::path& p) {
    return nlohmann::json::parse(Slurp(p));
}
void WriteJson(const fs::path& p, const nlohmann::json& j) {
    std::ofstream(p) << j.dump(2);
}

// A copy of the shipped content and a data folder, both of the test's own.
class GameStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("beamcaller-start-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::copy(BEAMCALLER_SOURCE_DIR "/content", content(), fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path content() const { return root / "content"; }
    fs::path save() const { return root / "data" / "playerDataV2.dat"; }

    CommandRun Game(const std::string& args) const {
        return Shell("BEAMCALLER_DATA_DIR='" + (root / "data").string() +
                     "' '" BEAMCALLER_GAME "' --seed 2 " + args);
    }
    CommandRun Play(double seconds) const {
        return Game("--headless --seconds " + std::to_string(seconds) + " --content '" + content().string() +
                    "'");
    }
    nlohmann::json Dump() const {
        CommandRun r = Shell("'" BEAMCALLER_DESIGN_TOOL "' save dump '" + save().string() + "'");
        EXPECT_EQ(r.code, 0) << r.out;
        return nlohmann::json::parse(r.out, nullptr, false);
    }

    fs::path root;
};

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = Slurp(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary) << text;
}

// Each broken copy stops the game with the file and field named; the save a player already
// has stays byte for byte, and no backup is written over it.
TEST_F(GameStartTest, FaultyDesignDataStopsTheGameAndLeavesTheSaveAsItWas) {
    ASSERT_EQ(Play(1).code, 0);
    const std::string before = Slurp(save());
    ASSERT_FALSE(before.empty());
    const fs::path pebble = content() / "MyResources/EnemyDataSO/00_pebble.json";
    const fs::path stamina = content() / "MyResources/StaminaStatSO/stamina.json";
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"a number too large for a double",
         [&] { Replace(pebble, "\"baseDefense\": 40", "\"baseDefense\": 1e999"); },
         "content/MyResources/EnemyDataSO/00_pebble.json: baseDefense: number 1e999 is too large"},
        {"the configuration root deleted", [&] { fs::remove(content() / "GameDesign.json"); },
         "content/GameDesign.json: file not found"},
        {"a malformed object file",
         [&] { Replace(pebble, "\"isDynamic\": false,", "\"isDynamic\": false,,"); },
         "content/MyResources/EnemyDataSO/00_pebble.json: malformed JSON at line 4"},
        {"a negative stamina base",
         [&] { Replace(stamina, "\"statValueBase\": 150", "\"statValueBase\": -150"); },
         "content/MyResources/StaminaStatSO/stamina.json: statValueBase: cannot be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(content());
        fs::copy(BEAMCALLER_SOURCE_DIR "/content", content(), fs::copy_options::recursive);
        c.breakIt();
        const fs::path backup = root / "data" / "playerDataV2.dat.bak";
        const bool hadBackup = fs::exists(backup);
        const std::string backupBefore = hadBackup ? Slurp(backup) : std::string();
        CommandRun r = Play(2);
        EXPECT_EQ(r.code, 3) << r.out;
        EXPECT_NE(r.out.find("the game does not start on it"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("\"frames\""), std::string::npos) << r.out;
        EXPECT_EQ(Slurp(save()), before);
        EXPECT_EQ(fs::exists(backup), hadBackup);
        if (hadBackup) {
            EXPECT_EQ(Slurp(backup), backupBefore);
        }
    }
}

// A box taken out of the design data (its file and its place in the configuration) while a
// record still names it: the game plays, the entry survives the saves, and it is back in
// play when the box is.
TEST_F(GameStartTest, ARecordEntryOutlivesItsAssetAndReturnsWithIt) {
    const fs::path boxFile = content() / "MyResources/EquippableRandomBoxSO/2_relicBox.json";
    const std::string guid = ReadJson(boxFile)["guid"];
    auto hasBox = [&](const nlohmann::json& record) {
        for (const auto& entry : record["randomBoxes"])
            if (entry["asset"]["guid"] == guid) return true;
        return false;
    };
    ASSERT_EQ(Play(1).code, 0);
    nlohmann::json first = Dump();
    ASSERT_TRUE(hasBox(first)) << first.dump();

    const std::string kept = Slurp(boxFile);
    nlohmann::json root = ReadJson(content() / "GameDesign.json");
    const nlohmann::json shipped = root;
    auto& boxes = root["randomBoxes"];
    boxes.erase(std::remove(boxes.begin(), boxes.end(), nlohmann::json(guid)), boxes.end());
    WriteJson(content() / "GameDesign.json", root);
    fs::remove(boxFile);

    CommandRun r = Play(3);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("kept the entry for \"" + guid + "\" aside"), std::string::npos) << r.out;
    nlohmann::json second = Dump();
    EXPECT_TRUE(hasBox(second)) << second.dump();
    EXPECT_GE(second["playerFeverModeCounter"].get<int>(), first["playerFeverModeCounter"].get<int>());

    WriteJson(content() / "GameDesign.json", shipped);
    std::ofstream(boxFile) << kept;
    r = Play(1);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out.find("aside"), std::string::npos) << r.out;
    EXPECT_TRUE(hasBox(Dump()));
}

// Arguments and environments the game cannot run with are refused before anything is
// loaded or saved, like every other bad argument.
TEST_F(GameStartTest, BadArgumentsAndPlacesAreClearErrors) {
    for (const char* seconds : {"nan", "inf", "-1", "1e999", "5x"}) {
        CommandRun r = Game(std::string("--headless --seconds ") + seconds);
        EXPECT_NE(r.code, 0) << seconds << ": " << r.out;
        EXPECT_NE(r.out.find("--seconds"), std::string::npos) << seconds << ": " << r.out;
        EXPECT_EQ(r.out.find("\"frames\""), std::string::npos) << seconds << ": " << r.out;
    }

    // No display: a window run would play unseen and save as it goes.
    CommandRun r = Shell("cd '" + root.string() +
                         "' && env -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY= BEAMCALLER_DATA_DIR='" +
                         (root / "data").string() + "' timeout 20 '" BEAMCALLER_GAME "' --seconds 1");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(save()));

    // No variable names a data folder: nothing lands in the folder the game was started from.
    r = Shell("cd '" + root.string() +
              "' && env -u HOME -u XDG_DATA_HOME -u BEAMCALLER_DATA_DIR '" BEAMCALLER_GAME
              "' --headless --seconds 1");
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("set HOME, XDG_DATA_HOME or BEAMCALLER_DATA_DIR"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(root / "beamcaller-data"));
}

// The window's libraries are loaded for a window only: a headless run loads none of them,
// and a program whose window backend is missing says so and plays headless.
TEST_F(GameStartTest, TheWindowBackendIsLoadedOnlyForAWindow) {
    CommandRun r = Shell("LD_DEBUG=libs BEAMCALLER_DATA_DIR='" + (root / "data").string() +
                         "' '" BEAMCALLER_GAME "' --headless --seconds 0");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("calling init"), std::string::npos) << "the loader said nothing";
    EXPECT_EQ(r.out.find("SDL"), std::string::npos) << r.out;

    const fs::path lone = root / "lone" / "beamcaller";
    fs::create_directories(lone.parent_path());
    fs::copy_file(BEAMCALLER_GAME, lone);
    r = Shell("BEAMCALLER_DATA_DIR='" + (root / "data").string() + "' '" + lone.string() + "' --seconds 1");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("window backend"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("running headless"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"frames\":60"), std::string::npos) << r.out;
}

// The art command writes only where it is told, and makes no more than the last folder.
TEST_F(GameStartTest, ArtNeedsAnOutFolderWhoseParentExists) {
    CommandRun r = Shell("'" BEAMCALLER_DESIGN_TOOL "' art");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.out.find("--out is required"), std::string::npos) << r.out;

    r = Shell("'" BEAMCALLER_DESIGN_TOOL "' art --out '" + (root / "no/such/art").string() + "'");
    if (r.out.find("no cairo") != std::string::npos) GTEST_SKIP() << "this build cannot paint";
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("cannot make the folder"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(root / "no"));
}

}  // namespace
