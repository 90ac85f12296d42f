#pragma once
// The scene the program builds (BuildGameScene on the shipped content) on a fresh save,
// played through the pointer as a player plays it: objects are found by name among the
// active ones and tapped at the middle of their box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Data/GameDesignSO.h"
#include "game/Scene/GameScene.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/SaveFiles.h"

class ShippedSceneFixture : public FreshSceneTest {
protected:
    void TearDown() override {
        engine::Input::Reset();
        FreshSceneTest::TearDown();
    }

    // Builds the scene for a player who has done the tutorial, as a script's player has.
    void Build(GameSceneOptions options = {}) {
        Load(options);
        StartTutorialAt(static_cast<int>(GameDesign::Config()->tutorialPhases.size()));
    }
    // Builds it for a new player whose tutorial is at its phase of the kind `Phase`.
    template <class Phase>
    void BuildAtPhase(GameSceneOptions options = {}) {
        Load(options);
        const auto& phases = GameDesign::Config()->tutorialPhases;
        for (std::size_t i = 0; i < phases.size(); ++i)
            if (dynamic_cast<Phase*>(phases[i])) return StartTutorialAt(static_cast<int>(i));
        FAIL() << "no such phase in the shipped tutorial";
    }

    static void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(dt);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    // The first active object with this name that has a box, depth first from the roots.
    static engine::GameObject* Find(const std::string& name) {
        for (engine::GameObject* root : engine::Scene::RootObjects())
            if (engine::GameObject* go = FindBelow(root, name)) return go;
        return nullptr;
    }
    static engine::Vector2 Centre(engine::GameObject* go) {
        engine::Canvas::ForceUpdateCanvases();  // a popup opened this frame is laid out at drawing
        return go->GetComponent<engine::RectTransform>()->WorldRect().center();
    }
    // Press and lift on the middle of `go` on two frames, then let the screen answer.
    static void Tap(engine::GameObject* go, int settleFrames = 30) {
        ASSERT_NE(go, nullptr);
        const engine::Vector2 at = Centre(go);
        engine::Input::SetPointer(true, at);
        Frames(1);
        engine::Input::SetPointer(false, at);
        Frames(1 + settleFrames);
    }
    static void Tap(const std::string& name, int settleFrames = 30) {
        engine::GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << "no active " << name;
        Tap(go, settleFrames);
    }
    static void PressKey(engine::KeyCode key) {
        engine::Input::SetKey(key, true);
        Frames(1);
        engine::Input::SetKey(key, false);
        Frames(30);
    }
    // A press on the middle of `go` lands on it (or a child) first.
    static bool Reachable(engine::GameObject* go) { return engine::EventSystem::Reaches(go, Centre(go)); }
    static bool Shown(const std::string& name) { return Find(name) != nullptr; }

    static int TutorialPhase() { return TutorialManager::Instance()->currentTutorialPhase; }
    static PlayerData& Record() { return SaveLoadManager::Instance()->GetPlayerData(); }

private:
    static void Load(GameSceneOptions options) {
        options.headless = true;
        engine::Scene::Load([&] { BuildGameScene(options); });
        ASSERT_TRUE(TutorialManager::Instance() && GameDesign::Config());
    }
    // Before the first frame, when the tutorial decides where it starts.
    static void StartTutorialAt(int phase) {
        TutorialManager::Instance()->currentTutorialPhase = phase;
        Frames(2);
    }
    static engine::GameObject* FindBelow(engine::GameObject* go, const std::string& name) {
        if (!go->activeInHierarchy() || go->isDestroyed()) return nullptr;
        if (go->name == name && go->GetComponent<engine::RectTransform>()) return go;
        for (int i = 0; i < go->transform().childCount(); ++i)
            if (engine::GameObject* found = FindBelow(go->transform().GetChild(i)->gameObject(), name))
                return found;
        return nullptr;
    }
};
