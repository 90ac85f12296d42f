/*
 * Base for popup tests that gives them a scene with managers, opens screens by name, steps time
 * and finds components. A derived SetUp runs this one first, then fills config and record; only
 * the first Open builds the popups, so they see that data.
 */
#pragma once
// The scene's popups and top bar built for real on a live record, with the managers they
// talk to. Screens are opened by activating their popup object, as the buttons do.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/Scene/PopupsBuilder.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "tests/game/SceneFixture.h"

class ScreensFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject* managers = engine::GameObject::Create("managers");
        resources = managers->AddComponent<ResourcesManager>();
        toast = managers->AddComponent<ToastMessageUI>();
    }
    void TearDown() override {
        // Running tweens go first, while the objects they animate still exist.
        engine::Tween::KillAll();
        SceneFixture::TearDown();
    }

    engine::GameObject* Open(const std::string& screen) {
        // Built once per test; later calls only find and activate. An unknown name gives null,
        // which callers must expect.
        if (!built_) PopupsBuilder::Build();
        built_ = true;
        engine::GameObject* popup = PopupsBuilder::Find(screen);
        if (popup) popup->SetActive(true);
        return popup;
    }

    static void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(dt);
    }
    // The cast drops any part frame and the extra one makes up for it: 0.75 seconds gives 45 + 1 =
    // 46 frames.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }

    // The active components of a kind below `root`, in hierarchy order.
    template <class T>
    static std::vector<T*> Shown(engine::GameObject* root) {
        std::vector<T*> out;
        // The false leaves out inactive objects. Destroyed ones can still hang in the hierarchy
        // for a while, so they are skipped too.
        for (T* c : root->GetComponentsInChildren<T>(false))
            if (!c->gameObject()->isDestroyed()) out.push_back(c);
        return out;
    }
    static engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
        for (int i = 0; i < root->transform().childCount(); ++i) {
            engine::GameObject* c = root->transform().GetChild(i)->gameObject();
            if (c->name == name) return c;
            // Searches depth first, so a match deep under an earlier child wins over a later
            // direct child. The root's own name is not tested.
            if (engine::GameObject* deeper = Child(c, name)) return deeper;
        }
        return nullptr;
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const auto& m : toast->history) out.push_back(m.text);
        return out;
    }

    ResourcesManager* resources = nullptr;
    ToastMessageUI* toast = nullptr;

private:
    bool built_ = false;
};
