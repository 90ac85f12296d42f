/*
 * Runs the design tool's save commands as separate processes and judges them by exit code, printed
 * text and the files they leave. The fixture serializes a record in this process and writes it to
 * a temporary folder, so dump and check read bytes the tool did not make itself. The tests of new
 * and reset work the other way round: the tool writes the save, and one test then starts the game
 * on it and reads the state the game prints. SetUp must fill the bytes before a test asks for a
 * shortened copy.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/Utility/PlayerDataSerializer.h"
#include "tests/tools/RunCommand.h"

namespace fs = std::filesystem;

namespace {

// Runs the design tool with `args`; captures stdout (and stderr unless told not to) and the exit code.
CommandRun Tool(const std::string& args, bool withErrors = true) {
    // The single quotes cover the program's path alone; `args` reaches the shell as it is, so a
    // caller quotes any path in it that may hold blanks.
    return RunCommand("'" BEAMCALLER_DESIGN_TOOL "' " + args + (withErrors ? " 2>&1" : " 2>/dev/null"));
}

// Reads the guid from the content folder, so the test follows the asset file. A file that is
// missing or has no guid makes the parser or at() throw, which fails the test.
std::string ShippedGuid(const std::string& file) {
    std::ifstream in(std::string(BEAMCALLER_SOURCE_DIR) + "/content/MyResources/" + file);
    return nlohmann::json::parse(in).at("guid").get<std::string>();
}

class SaveCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("save-command-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        PlayerData record;
        record.playerLevel = 12;
        record.resources.Add(SaveScriptable<ResourceDataSO>(ShippedGuid("ResourceDataSO/gold.json")),
                             BigNumber(250));
        // A guid made up for the test, so that one of the two resource entries has no asset to
        // resolve to.
        record.resources.Add(SaveScriptable<ResourceDataSO>("guid-of-another-version"), BigNumber(1));
        bytes = SerializePlayerData(record);
        Write(folder / "good.dat", bytes.size());
    }
    void TearDown() override { fs::remove_all(folder); }

    // Writes the first `length` bytes of the record, so a smaller number gives a cut file;
    // `length` must not exceed bytes.size(). The temporary stream closes at the end of its
    // statement, so the file is complete when the path is returned.
    std::string Write(const fs::path& path, std::size_t length) const {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
        return path.string();
    }

    fs::path folder;
    std::vector<std::uint8_t> bytes;
};

TEST_F(SaveCommandTest, DumpNamesShippedAssetsAndMarksUnknownOnes) {
    // Errors are left out because a single extra line in the output would stop it parsing as JSON.
    CommandRun run = Tool("save dump " + (folder / "good.dat").string(), false);
    ASSERT_EQ(run.code, 0) << run.out;
    auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json.at("playerLevel"), 12);
    const auto& resources = json.at("resources");
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[0].at("asset").at("name"), "gold");
    EXPECT_EQ(resources[0].at("asset").at("kind"), "ResourceDataSO");
    EXPECT_EQ(resources[0].at("value"), 250.0);
    EXPECT_EQ(resources[1].at("asset").at("guid"), "guid-of-another-version");
    EXPECT_EQ(resources[1].at("asset").at("unknown"), true);
    // SetUp never touches the settings, so this is the record's default carried through the dump.
    EXPECT_EQ(json.at("gameSettings").at("settingsState").at("music"), true);
}

TEST_F(SaveCommandTest, CheckExitsWithTheReasonWhenTheFileDoesNotLoad) {
    // An unknown guid is reported but is no failure: the exit code stays 0.
    CommandRun good = Tool("save check " + (folder / "good.dat").string());
    EXPECT_EQ(good.code, 0) << good.out;
    EXPECT_NE(good.out.find("guid-of-another-version"), std::string::npos) << good.out;

    std::string cut = Write(folder / "cut.dat", bytes.size() / 2);
    CommandRun bad = Tool("save check " + cut);
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.out.find(cut + ": "), std::string::npos) << bad.out;

    CommandRun missing = Tool("save check " + (folder / "none.dat").string());
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.out.find("none.dat"), std::string::npos) << missing.out;

    // Reading never changes the file.
    EXPECT_EQ(fs::file_size(cut), bytes.size() / 2);
}

TEST_F(SaveCommandTest, HelpAndMissingArguments) {
    EXPECT_EQ(Tool("save --help").code, 0);
    CommandRun help = Tool("save dump --help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("FILE"), std::string::npos);
    EXPECT_NE(Tool("save dump").code, 0);
}

// A test state written by the tool is what the game then plays: the level, the gold, the
// objects and a finished tutorial, loaded by the real scene.
TEST_F(SaveCommandTest, NewRecordIsLoadedByTheGameAsWritten) {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    const std::string file = (data / "playerDataV2.dat").string();
    const CommandRun made = Tool("save new --level 5 --gold 1.5K --objects 4 --tutorial done '" + file + "'");
    ASSERT_EQ(made.code, 0) << made.out;
    // The command line counts levels from 1 and the record from 0, so --level 5 is stored as 4.
    EXPECT_NE(made.out.find("Lv.5 (playerLevel 4)"), std::string::npos) << made.out;

    const std::string command = "BEAMCALLER_DATA_DIR='" + data.string() +
                                "' '" BEAMCALLER_GAME "' --headless --no-autoplay --seconds 0.1 2>/dev/null";
    const std::string out = RunCommand(command).out;
    // Without a '{' find gives npos, which substr would throw on; min turns it into the length, so
    // the parser gets an empty text. The `false` makes it return a discarded value instead of
    // throwing.
    const nlohmann::json state =
        nlohmann::json::parse(out.substr(std::min(out.find('{'), out.size())), nullptr, false);
    ASSERT_FALSE(state.is_discarded()) << out;
    EXPECT_EQ(state["playerLevel"], 4) << out;
    EXPECT_EQ(state["unlockedObjects"], 4) << out;
    // The last of the 4 unlocked objects is selected, counting from 0.
    EXPECT_EQ(state["selectedObjectIndex"], 3) << out;
    EXPECT_DOUBLE_EQ(state["resources"]["Gold"].get<double>(), 1500) << out;
    EXPECT_EQ(state["tutorialPhase"], 9) << "the tutorial runs again: " << out;

    // An existing file is only replaced when asked, and then kept as the backup.
    const CommandRun again = Tool("save new '" + file + "'");
    EXPECT_EQ(again.code, 2) << again.out;
    EXPECT_NE(again.out.find("exists; --force"), std::string::npos) << again.out;
    ASSERT_EQ(Tool("save new --force '" + file + "'").code, 0);
    EXPECT_TRUE(fs::exists(file + ".bak"));

    // Each pair holds the arguments and a text the error must contain. 0 and 27 lie just outside
    // the range of 1 to 26 objects.
    const std::pair<const char*, const char*> faults[] = {
        {"--level 0", "--level"},      {"--objects 0", "--objects must be 1 to 26"},
        {"--objects 27", "--objects"}, {"--tutorial half", "--tutorial"},
        {"--gold 5Z", "--gold 5Z"},    {"--gold abc", "finite"},
    };
    for (const auto& [args, named] : faults) {
        const CommandRun r =
            Tool(std::string("save new ") + args + " '" + (folder / "bad.dat").string() + "'");
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find(named), std::string::npos) << args << "\n" << r.out;
        // No case may create the file, so a leftover from one would also show in the cases after
        // it.
        EXPECT_FALSE(fs::exists(folder / "bad.dat")) << args;
    }
}

TEST_F(SaveCommandTest, ResetRemovesTheSaveAndItsBackupAsTheGamesResetDoes) {
    const fs::path data = folder / "reset";
    fs::create_directories(data);
    const std::string file = (data / "playerDataV2.dat").string();
    ASSERT_EQ(Tool("save new '" + file + "'").code, 0);
    // The backup exists after a save is replaced, so the file is written twice before the reset
    // has both to remove.
    ASSERT_EQ(Tool("save new --force '" + file + "'").code, 0);
    ASSERT_TRUE(fs::exists(file + ".bak"));
    const CommandRun reset = Tool("save reset --data-dir '" + data.string() + "'");
    EXPECT_EQ(reset.code, 0) << reset.out;
    EXPECT_NE(reset.out.find("removed"), std::string::npos) << reset.out;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file + ".bak"));
    // Resetting an empty folder counts as success, told apart by its message.
    const CommandRun nothing = Tool("save reset --data-dir '" + data.string() + "'");
    EXPECT_EQ(nothing.code, 0) << nothing.out;
    EXPECT_NE(nothing.out.find("no save; nothing changed"), std::string::npos) << nothing.out;
}

}  // namespace
