#include <gtest/gtest.h>

#include "game/Scene/HeadlessSession.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/Scene/ShippedSceneFixture.h"

namespace {
// A fresh save at the start and none left at the end, as the shipped scene's tests keep.
using HeadlessSessionTest = ShippedSceneFixture;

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
