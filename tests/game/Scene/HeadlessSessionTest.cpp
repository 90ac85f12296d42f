#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "game/Scene/HeadlessSession.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
void RemoveSaveFiles() {
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(SaveLoadManager::FilePath().parent_path(), ec))
        if (e.path().filename().string().rfind("playerDataV2", 0) == 0) std::filesystem::remove(e.path(), ec);
}

class HeadlessSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        RemoveSaveFiles();
    }
    void TearDown() override {
        engine::Scene::Reset();
        RemoveSaveFiles();
    }
};

// The state is handed out while the scene still lives, before its last save; that save still
// lands before the session returns, so a change made at the hand-over is what the next start
// reads.
TEST_F(HeadlessSessionTest, TheStateIsHandedOutBeforeTheLastSaveWhichStillLands) {
    HeadlessSessionOptions options;
    options.seconds = 1;
    nlohmann::json handed;
    options.beforeLastSave = [&](const nlohmann::json& state) {
        handed = state;
        SaveLoadManager* saves = SaveLoadManager::Instance();
        ASSERT_NE(saves, nullptr) << "the scene is gone before the state is handed out";
        saves->GetPlayerData().playerLevel = 7;
        saves->SetDirty();
    };
    const nlohmann::json returned = RunHeadlessSession(options);
    EXPECT_EQ(handed, returned);
    EXPECT_EQ(returned["frames"], 60);

    HeadlessSessionOptions again;
    again.seconds = 0;
    EXPECT_EQ(RunHeadlessSession(again)["playerLevel"], 7) << "the last save did not reach the disk";
}
}  // namespace
