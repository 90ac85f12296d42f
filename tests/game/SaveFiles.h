#pragma once
// Scene tests start and end with no save in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Scene.h"
#include "game/Utility/SaveLoadManager.h"

// Removes the save, its backup, its temporary file and whatever was moved aside beside them.
inline void RemoveSaveFiles() {
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(SaveLoadManager::FilePath().parent_path(), ec))
        if (e.path().filename().string().rfind("playerDataV2", 0) == 0)
            std::filesystem::remove_all(e.path(), ec);
}

// Starts and ends with no scene and no save: each test builds the program's scene afresh.
class FreshSceneTest : public ::testing::Test {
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
