#include "game/AutoPlayer/TutorialAutoPlayer.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Tutorial/Phases/TutorialPhase_ChallengeButton.h"
#include "game/Tutorial/Phases/TutorialPhase_StartChallengeButton.h"
#include "game/Tutorial/Phases/TutorialPhase_UpgradeButton.h"
#include "game/Tutorial/Phases/TutorialPhase_UpgradeStat.h"
#include "game/Tutorial/Phases/TutorialPhase_WaitForChallengeAvailable.h"
#include "game/Tutorial/Phases/TutorialPhase_WaitForUpgradeAvailable.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialUI_BarFocus.h"
#include "game/UI/ChallengeUI.h"
#include "game/UI/GenericPopup.h"
#include "game/UI/Hud/ChallengeButton.h"
#include "game/UI/PopupButtons.h"
#include "game/UI/UpgradesPopup/UpgradeStatButton.h"

using engine::GameObject;

namespace {
GameObject* Active(GameObject* go) {
    return go && go->activeInHierarchy() ? go : nullptr;
}

// The overlay is there and has shown its contents (the target is lifted by then).
bool OverlayReady(TutorialManager& manager) {
    GameObject* ui = manager.CurrentTutorialUI();
    if (!ui) return true;
    auto* base = ui->GetComponent<TutorialUI_Base>();
    return base && (!base->container || base->container->activeInHierarchy());
}
}  // namespace

// Found once: looking the popups up in the whole scene every frame was most of a headless
// frame. Popups live as long as the scene.
void TutorialAutoPlayer::Start() {
    for (GenericPopup* popup : engine::Scene::FindObjectsOfType<GenericPopup>(true)) {
        if (auto* screen = dynamic_cast<ChallengeUI*>(popup))
            challengeUi_ = screen;
        else
            popups_.push_back(popup);
    }
}

// An open popup other than the challenge screen, which the guided challenge needs.
GenericPopup* TutorialAutoPlayer::OpenPopup() const {
    for (GenericPopup* popup : popups_)
        if (popup->gameObject()->activeInHierarchy()) return popup;
    return nullptr;
}

// The button of a challenge's result popup: play goes on only once the player answers it.
GameObject* TutorialAutoPlayer::ResultButton() const {
    ChallengeUI* screen = challengeUi_;
    if (!screen || !screen->gameObject()->activeInHierarchy()) return nullptr;
    for (GameObject* result : {screen->challengeCompletedPopup, screen->challengeFailedPopup})
        if (Active(result))
            return FindActiveBelow(result->transform(), [](GameObject* go) {
                return go->GetComponent<engine::Button>() != nullptr;
            });
    return nullptr;
}

GameObject* TutorialAutoPlayer::WantedTap() const {
    if (GameObject* result = ResultButton()) return result;
    TutorialManager* manager = TutorialManager::Instance();
    TutorialPhaseSO* phase = manager ? manager->CurrentPhase() : nullptr;
    if (!phase) return nullptr;

    if (GameObject* ui = manager->CurrentTutorialUI())
        if (auto* bar = ui->GetComponent<TutorialUI_BarFocus>()) return Active(bar->tapToContinue);

    if (dynamic_cast<TutorialPhase_WaitForUpgradeAvailable*>(phase) ||
        dynamic_cast<TutorialPhase_WaitForChallengeAvailable*>(phase)) {
        GenericPopup* popup = OpenPopup();
        return popup ? CloseButtonOf(popup) : nullptr;
    }
    if (!OverlayReady(*manager)) return nullptr;
    engine::Transform* target = phase->GetTargetObject();
    if (!target) return nullptr;
    if (dynamic_cast<TutorialPhase_UpgradeButton*>(phase) ||
        dynamic_cast<TutorialPhase_StartChallengeButton*>(phase))
        return Active(target->gameObject());
    if (dynamic_cast<TutorialPhase_UpgradeStat*>(phase)) {
        auto* button = target->gameObject()->GetComponentInChildren<UpgradeStatButton>();
        return button ? Active(button->gameObject()) : nullptr;
    }
    if (dynamic_cast<TutorialPhase_ChallengeButton*>(phase)) {
        auto* button = target->gameObject()->GetComponent<ChallengeButton>();
        return button ? Active(button->challengeButton) : nullptr;
    }
    return nullptr;
}

void TutorialAutoPlayer::Press(engine::Vector2 position, bool down) {
    engine::Input::SetPointer(down, position);
}

void TutorialAutoPlayer::Update() {
    switch (step_) {
        case TapStep::press:
            // The pointer was lifted last frame, so this is a fresh press.
            step_ = TapStep::release;
            Press(tapPosition_, true);
            ++taps;
            return;
        case TapStep::release:
            step_ = TapStep::none;
            settle_ = settleFrames;
            Press(tapPosition_, false);
            return;
        case TapStep::none:
            break;
    }
    // No holding on the field while a popup covers it: the press would land on the popup.
    const bool popupOpen = OpenPopup() != nullptr;
    if (settle_ > 0) {
        --settle_;
        if (popupOpen) Press(tapPosition_, false);
        return;
    }
    GameObject* tap = WantedTap();
    auto* rect = tap ? tap->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        if (popupOpen) Press(tapPosition_, false);
        return;
    }
    tapPosition_ = rect->WorldRect().center();
    // Lift whatever the AutoPlayer holds first.
    Press(tapPosition_, false);
    step_ = TapStep::press;
}
