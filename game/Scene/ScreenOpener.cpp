/*
 * Start compares the requested name with the special screens first: upgrades, player stats and the
 * challenge states, which need several objects or calls in order. Any other name is looked up
 * among the built popups. ScreenNames joins both groups into one list, so a new special screen
 * needs an entry there and a branch in Start.
 */
#include "game/Scene/ScreenOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/AutoPlayer/AutoPlayer.h"
#include "game/AutoPlayer/TutorialAutoPlayer.h"
#include "game/ChallengeManager.h"
#include "game/Scene/PopupsBuilder.h"
#include "game/UI/PlayerStatsPopup/PlayerStatsPopup.h"
#include "game/UI/UpgradesPopup/UpgradeStatsPopup.h"

const std::vector<std::string>& ScreenOpener::ScreenNames() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = PopupsBuilder::ScreenNames();
        for (const char* own : {"upgrades", "playerStats", "challengeGoal", "challengeRunning",
                                "challengeWon", "challengeFailed"})
            all.push_back(own);
        return all;
    }();
    return names;
}

void ScreenOpener::Start() {
    if (screen == "upgrades") {
        if (auto* popup = engine::Scene::FindObjectOfType<UpgradeStatsPopup>(true))
            popup->gameObject()->SetActive(true);
        return;
    }
    if (screen == "playerStats") {
        if (auto* upgrades = engine::Scene::FindObjectOfType<UpgradeStatsPopup>(true))
            upgrades->gameObject()->SetActive(true);
        if (auto* popup = engine::Scene::FindObjectOfType<PlayerStatsPopup>(true))
            popup->gameObject()->SetActive(true);
        return;
    }
    // Searching back from position 0 can match only at the start, so this is a prefix test.
    if (screen.rfind("challenge", 0) == 0) {
        // The selected object's next challenge, as its button would prepare it.
        ChallengeManager* manager = ChallengeManager::Instance();
        if (!manager) return;
        // Cleared before the button call, so a running cooldown does not count.
        manager->cooldownTimer = 0;
        manager->StartChallengeButton();
        if (screen != "challengeRunning") {
            // A popup waits for its button: the automatic pointer would press it.
            for (auto* p : engine::Scene::FindObjectsOfType<AutoPlayer>(true)) p->SetEnabled(false);
            for (auto* p : engine::Scene::FindObjectsOfType<TutorialAutoPlayer>(true)) p->SetEnabled(false);
            engine::Input::SetPointer(false, {});
        }
        // The states build on each other: goal stops here, running stops after StartChallenge, and
        // won or failed also end the challenge.
        if (screen == "challengeGoal") return;
        manager->StartChallenge();
        if (screen == "challengeWon") manager->EndChallenge(true);
        if (screen == "challengeFailed") manager->EndChallenge(false);
        return;
    }
    if (engine::GameObject* popup = PopupsBuilder::Find(screen)) {
        popup->SetActive(true);
    } else {
        engine::Log::Error("ScreenOpener: no screen named \"" + screen + "\"");
    }
}
