// The program against a data folder it cannot use: it says why and exits non-zero, is never
// killed by a file size limit, and leaves a folder another game holds alone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/Utility/DataFolderLock.h"

namespace {
namespace fs = std::filesystem;

// The exit code stays -1 when the shell did not exit normally.
struct GameRun {
    int exitCode = -1;
    std::string err;
};

// Runs the game headless for a second with `setup` before it in the same shell.
GameRun RunGame(const fs::path& dataDir, const std::string& setup, const fs::path& scratch) {
    // Kept beside the data folder and not in it, since a case may put a plain file at that path.
    const fs::path errFile = scratch / "err.txt";
    // The setup sits in the same bash as the game so that a limit it sets is inherited. The whole
    // line is inside double quotes, so `setup` and the paths must not contain any.
    const std::string line = "bash -c \"" + setup + "; BEAMCALLER_DATA_DIR='" + dataDir.string() +
                             "' '" BEAMCALLER_GAME "' --headless --seconds 1 >/dev/null 2>'" +
                             errFile.string() + "'\"";
    // A game killed by a signal comes back as 128 plus the signal's number or as -1, so it cannot
    // pass for the exit code 1 the tests expect.
    const int status = std::system(line.c_str());
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

class SaveFaultsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("save-faults-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(SaveFaultsRunTest, AFolderThatCannotTakeTheSaveEndsTheRunWithTheCause) {
    struct Case {
        const char* name;
        // Must be a real command, if only "true": RunGame puts a semicolon after it, and bash
        // rejects a line that starts with one.
        std::string setup;
        bool folderIsAFile;
        const char* cause;
    } cases[] = {
        {"a file where the folder should be", "true", true, "a file is where the data folder should be"},
        {"a file size limit", "ulimit -f 2", false, "the file size limit is reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's name is also the folder's name, blanks included, which RunGame's single
        // quotes allow for.
        const fs::path data = dir / c.name;
        if (c.folderIsAFile)
            std::ofstream(data) << "not a folder";
        else
            fs::create_directories(data);
        GameRun run = RunGame(data, c.setup, dir);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(std::string("the last save failed: ") + c.cause), std::string::npos)
            << run.err;
    }
}

TEST_F(SaveFaultsRunTest, ASecondGameOnAFolderInUseLeavesItAlone) {
    const fs::path data = dir / "data";
    // An ordinary run first, to leave a real save to compare with. It has ended, and its hold on
    // the folder with it, before the test takes the lock below.
    ASSERT_EQ(RunGame(data, "true", dir).exitCode, 0);
    const fs::path save = data / "playerDataV2.dat";
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = read(save);
    // An empty text here would let the comparison after the second run pass with no save at all.
    ASSERT_FALSE(before.empty());
    std::ofstream(data / "playerDataV2.dat.tmp") << "the other game's write in progress";

    // Held by the test process until the end of the test, so the game started below meets a lock
    // owned by another process.
    DataFolderLock held(data / "playerDataV2.dat.lock");  // the first game, still running
    ASSERT_EQ(held.state(), DataFolderLock::State::held);
    GameRun run = RunGame(data, "true", dir);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("is in use by another game"), std::string::npos) << run.err;
    EXPECT_EQ(read(save), before);
    EXPECT_TRUE(fs::exists(data / "playerDataV2.dat.tmp")) << "the other game's file was touched";
    // A file with this mark in its name would mean the refused game had set something aside in a
    // folder it does not own.
    for (auto& e : fs::directory_iterator(data))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
}

}  // namespace
