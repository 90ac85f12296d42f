#pragma once
// A fresh scene with the registry, the save manager and the resources manager, for the parts
// that read and change the live record. Assets are made by the test and registered here.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/Data/GameDesignSO.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"
#include "tests/game/SaveFiles.h"
#include "tests/game/Utility/FallbackSaveCodec.h"

class GameServicesFixture {
protected:
    void StartScene(std::vector<SavableScriptableObject*> assets) {
        UseFallbackSaveCodecIfNeeded();
        engine::Scene::Reset();
        engine::Log::ClearCaptured();
        RemoveSaveFiles();
        GameDesign::SetConfig(&config);
        auto* registry = engine::GameObject::Create("registry")->AddComponent<ScriptableSaveManager>();
        for (SavableScriptableObject* a : assets) registry->Add(a);
        saves = engine::GameObject::Create("saves")->AddComponent<SaveLoadManager>();
        resources = engine::GameObject::Create("resources")->AddComponent<ResourcesManager>();
    }
    void StopScene() {
        engine::Scene::Reset();
        GameDesign::SetConfig(nullptr);
    }
    PlayerData& record() { return saves->GetPlayerData(); }

    template <class T>
    static void Name(T& asset, const std::string& guid) {
        asset.guid = guid;
        asset.name = guid;
    }

    GameDesignSO config;
    SaveLoadManager* saves = nullptr;
    ResourcesManager* resources = nullptr;
};
