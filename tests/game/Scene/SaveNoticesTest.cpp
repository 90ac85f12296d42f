// What the player sees of a save that fails: a toast naming the cause, again at every try
// while it fails, and word when saving works again, in the scene the program builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/Scene/GameScene.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SaveFiles.h"

namespace {

class SaveNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        RemoveSaveFiles();
        // The file writer and the wall clock are replaceable functions shared by the process, so
        // the real ones are kept here and put back in TearDown; otherwise a test's replacement
        // would outlive it.
        realWriter = SaveLoadManager::fileWriter();
        realClock = SaveLoadManager::wallClock();
        // Frames come as fast as they go: the save's real time follows them, as for a player.
        SaveLoadManager::wallClock() = [] { return engine::Time::unscaledTimeAsDouble(); };
    }
    void TearDown() override {
        engine::Scene::Reset();
        SaveLoadManager::fileWriter() = realWriter;
        SaveLoadManager::wallClock() = realClock;
        RemoveSaveFiles();
    }
    // A toast counts only when both its text and its type match, so the right words shown as a
    // warning do not pass for an error.
    static int Count(const std::vector<ToastMessageUI::ToasMessageData>& history, const std::string& text,
                     ToastMessageUI::Type type) {
        return static_cast<int>(
            std::count(history.begin(), history.end(), ToastMessageUI::ToasMessageData{text, type}));
    }
    SaveLoadManager::FileWriter realWriter;
    SaveLoadManager::Clock realClock;
};

TEST_F(SaveNoticesTest, AFailingSaveIsToldAgainAtEveryTryAndWordComesWhenItWorksAgain) {
    // Atomic because the writer function may run on the save's writer thread while the test
    // changes `full` and reads `tries`.
    std::atomic<bool> full{true};
    std::atomic<int> tries{0};
    SaveLoadManager::fileWriter() = [&](const std::filesystem::path& path,
                                        std::span<const std::uint8_t> bytes, std::string& error) {
        ++tries;
        // One function plays both disks: while `full` is true it fails without touching the file,
        // and afterwards it writes through the real DurableFile, so the recovery leaves a file to
        // read back.
        if (!full) return DurableFile(path).Write(bytes, error);
        error = "cannot write " + path.string() + ".tmp: No space left on device";
        return false;
    };
    GameSceneOptions options;
    options.autoplay = true;
    options.headless = true;
    engine::Scene::Load([&] { BuildGameScene(options); });
    // A disk that answers within the frame. These frames come far faster than a player's, so
    // a writer thread the machine keeps waiting would otherwise answer seconds of play late,
    // and the tries counted would follow the machine's load.
    auto frames = [](double seconds) {
        // Sixty frames stand for a second: 12 gives 720 frames and 0.1 gives 6.
        for (int i = 0; i < seconds * 60; ++i) {
            engine::Scene::Frame(1.0f / 60);
            SaveLoadManager::Instance()->WaitForWriter();
        }
        SaveLoadManager::Instance()->Flush();
    };
    frames(12);  // the autoplayer changes the record every frame
    // Held by reference, so the counts made after the disk recovers also see the toasts added
    // since.
    const auto& history = ToastMessageUI::Instance()->history;
    const std::string failed = "Progress not saved: the disk is full";
    EXPECT_GE(Count(history, failed, ToastMessageUI::Type::error), 2)
        << "told once, then again at a later try";
    // The 12 seconds hold 720 frames, so a bound of five tells a timed retry from one made on each
    // frame, while the two toasts above prove that it does retry.
    EXPECT_LE(tries.load(), 5) << "tried again every few seconds, not on every frame";
    EXPECT_EQ(SaveLoadManager::LastSaveFailure(), "the disk is full");

    full = false;
    // Runs one second past the retry wait, so the next try falls inside these frames and finds the
    // disk working.
    frames(SaveLoadManager::retrySeconds + 1);
    frames(0.1);
    EXPECT_EQ(Count(history, "Progress saved again", ToastMessageUI::Type::success), 1);
    EXPECT_EQ(SaveLoadManager::LastSaveFailure(), "");
    PlayerData written;
    std::string error;
    auto bytes = DurableFile::ReadAll(SaveLoadManager::FilePath(), error);
    ASSERT_TRUE(bytes) << error;
    // Decode answers with an empty string on success; the level is then compared with the live
    // record, so the success toast is backed by what is really on disk.
    ASSERT_EQ(SaveLoadManager::Decode(*bytes, written), "");
    EXPECT_EQ(written.playerLevel, SaveLoadManager::Instance()->GetPlayerData().playerLevel);
}

TEST_F(SaveNoticesTest, ADamagedSaveIsToldWhenTheGameStarts) {
    struct Case {
        const char* name;
        bool backup;
        const char* toast;
    } cases[] = {
        {"with a good backup", true, "The save was damaged; its backup is loaded"},
        {"with none", false, "The save is damaged (kept aside); a new game begins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveSaveFiles();
        DurableFile file(SaveLoadManager::FilePath());
        std::string error;
        std::vector<std::uint8_t> damaged(4000, 0x5A);
        if (c.backup) {
            ASSERT_TRUE(file.Write(*SaveLoadManager::EncodeFile(PlayerData{}, 1, error), error));
            ASSERT_TRUE(file.Write(damaged, error));  // becomes the file, the good one its backup
        } else {
            ASSERT_TRUE(file.Write(damaged, error));
        }
        GameSceneOptions options;
        options.headless = true;
        engine::Scene::Load([&] { BuildGameScene(options); });
        engine::Scene::Frame(1.0f / 60);
        const auto& history = ToastMessageUI::Instance()->history;
        // The type follows the loss: a warning when the backup rescued the progress, an error when
        // a new game has to begin.
        EXPECT_EQ(
            Count(history, c.toast, c.backup ? ToastMessageUI::Type::warning : ToastMessageUI::Type::error),
            1);
        engine::Scene::Reset();
    }
}

TEST_F(SaveNoticesTest, AFileWhereTheFolderShouldBeIsAFailedSaveNotADamagedOne) {
    const std::filesystem::path folder = SaveLoadManager::FilePath().parent_path() / "not-a-folder";
    std::ofstream(folder) << "a file";
    const char* previous = std::getenv("BEAMCALLER_DATA_DIR");
    // Copied before the variable changes, since setenv may invalidate the pointer that getenv
    // returned.
    const std::string restore = previous ? previous : "";
    ::setenv("BEAMCALLER_DATA_DIR", folder.c_str(), 1);
    GameSceneOptions options;
    options.headless = true;
    engine::Scene::Load([&] { BuildGameScene(options); });
    for (int i = 0; i < 3; ++i) engine::Scene::Frame(1.0f / 60);
    SaveLoadManager::Instance()->Flush();
    engine::Scene::Frame(1.0f / 60);
    // A copy this time, because the scene that owns the history is reset before the checks. The
    // checks wait until the variable and the file are put back, as a failed ASSERT leaves the test
    // at once.
    const auto history = ToastMessageUI::Instance()->history;
    engine::Scene::Reset();
    ::setenv("BEAMCALLER_DATA_DIR", restore.c_str(), 1);
    std::filesystem::remove(folder);
    // An empty history would let the loop below pass without checking anything, and back() needs
    // at least one toast.
    ASSERT_FALSE(history.empty());
    for (const auto& toast : history) EXPECT_EQ(toast.text.find("damaged"), std::string::npos) << toast.text;
    EXPECT_EQ(history.back().text, "Progress not saved: a file is where the data folder should be");
}

}  // namespace
