#pragma once
// A scene with the asset registry, a configuration root and a live save record, all in
// memory. Assets made with Make are owned by the fixture and registered under their guid.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "game/Data/GameDesignSO.h"
#include "game/SDK/ZTAnalytics.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"
#include "tests/game/SaveFiles.h"

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        RemoveSaveFiles();
        GameDesign::SetConfig(&config);
        registry = engine::GameObject::Create("registry")->AddComponent<ScriptableSaveManager>();
        saves = engine::GameObject::Create("saves")->AddComponent<SaveLoadManager>();
        record() = PlayerData{};
        saves->WriteIfDirty();  // a test starts with nothing marked
        engine::Log::ClearCaptured();
        ZTAnalytics::ClearRecorded();
    }

    void TearDown() override {
        engine::Scene::Reset();
        GameDesign::SetConfig(nullptr);
        RemoveSaveFiles();
    }

    template <class T>
    T& Make(const std::string& guid) {
        auto asset = std::make_unique<T>();
        asset->guid = guid;
        asset->name = guid;
        T& ref = *asset;
        if constexpr (std::is_base_of_v<SavableScriptableObject, T>) registry->Add(&ref);
        owned.push_back(std::move(asset));
        return ref;
    }

    PlayerData& record() { return saves->GetPlayerData(); }

    template <class T>
    static SaveScriptable<T> Key(const T& asset) {
        return SaveScriptable<T>(asset.guid);
    }

    GameDesignSO config;
    ScriptableSaveManager* registry = nullptr;
    SaveLoadManager* saves = nullptr;

private:
    std::vector<std::unique_ptr<engine::Asset>> owned;
};
