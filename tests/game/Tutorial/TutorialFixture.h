#pragma once
// The summoning loop plus the tutorial: phases made in memory and listed in the config, the
// overlay templates registered, and the manager started on demand. Hud and tab-bar stand-ins
// are plain objects carrying the components the phases look for.
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Scene/TutorialBuilder.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialPhaseSO.h"
#include "game/UI/Hud/Hud.h"
#include "tests/game/Match/LoopFixture.h"

class TutorialFixture : public LoopFixture {
protected:
    void SetUp() override {
        LoopFixture::SetUp();
        config.tutorialPhases.clear();
        config.allUnlocked = false;
        // Table tests set up again: the last case's objects are gone.
        prefabs = nullptr;
        manager = nullptr;
        hud = nullptr;
    }

    template <class T>
    T& Phase(const std::string& name, bool save = false, const std::string& overlay = "") {
        T& phase = Make<T>(name);
        phase.savePhaseCompleted = save;
        phase.tutorialUI = overlay;
        config.tutorialPhases.push_back(&phase);
        return phase;
    }

    // The manager created, then one frame so it decides (and starts) before the first update.
    TutorialManager* StartTutorial() {
        if (!prefabs) prefabs = engine::GameObject::Create("prefabs")->AddComponent<PrefabRegistry>();
        TutorialBuilder::RegisterTemplates();
        manager = engine::GameObject::Create("tutorial")->AddComponent<TutorialManager>();
        Frame();
        return manager;
    }

    // A HUD canvas with the two bars the energy and stamina phases point at.
    Hud* BuildHud() {
        engine::Canvas* canvas = engine::Canvas::Create("hudCanvas", 10);
        engine::GameObject* go = engine::GameObject::Create("hud", &canvas->transform());
        go->AddComponent<engine::RectTransform>()->Stretch();
        hud = go->AddComponent<Hud>();
        hud->enemyHpBarContainer = Bar("hpBar", {0, 900});
        hud->staminaBar = Bar("staminaBar", {0, 700});
        return hud;
    }

    engine::GameObject* Bar(const char* name, engine::Vector2 position) {
        engine::GameObject* bar = engine::GameObject::Create(name, &hud->transform());
        bar->AddComponent<engine::RectTransform>()->SetAnchor({0.5f, 0.5f}, {600, 80}, position);
        bar->AddComponent<engine::Image>();
        return bar;
    }

    std::vector<std::string> PhaseEvents() const {
        std::vector<std::string> out;
        const std::string prefix = "TutorialPhaseStarted:";
        for (const auto& e : ZTAnalytics::Recorded())
            if (e.eventId.rfind(prefix, 0) == 0) out.push_back(e.eventId.substr(prefix.size()));
        return out;
    }

    bool Logged(const std::string& part) const {
        for (const auto& e : engine::Log::Captured())
            if (e.message.find(part) != std::string::npos) return true;
        return false;
    }

    TutorialManager* manager = nullptr;
    Hud* hud = nullptr;
};
