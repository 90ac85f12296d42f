#include "game/Scene/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/GenericPopup.h"
#include "game/UI/PlayerStatsPopup/PlayerStatsPopup.h"
#include "game/UI/PopupButtons.h"

// Popups live as long as the scene: found once.
void BackKey::Start() {
    popups_ = engine::Scene::FindObjectsOfType<GenericPopup>(true);
}

GenericPopup* BackKey::Target() const {
    GenericPopup* best = nullptr;
    int bestOrder = 0;
    for (GenericPopup* popup : popups_) {
        if (popup->isDestroyed() || !popup->gameObject()->activeInHierarchy() || !CloseButtonOf(popup))
            continue;
        const engine::Canvas* canvas = popup->gameObject()->GetComponentInParent<engine::Canvas>();
        const int order = canvas ? canvas->sortingOrder : 0;
        if (!best || order >= bestOrder) best = popup, bestOrder = order;
    }
    return best;
}

void BackKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::escape)) return;
    // The stats popup opens over the upgrades popup, so it closes first.
    engine::GameObject* close = nullptr;
    for (PlayerStatsPopup* stats : engine::Scene::FindObjectsOfType<PlayerStatsPopup>(false)) {
        close = CloseButtonBelow(stats->transform());
        break;
    }
    if (!close) close = CloseButtonOf(Target());
    auto* button = close ? close->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The key taps the close button only where a finger could: a tutorial overlay that asks
    // for another tap, or the ad screen, lies over it.
    auto* box = close->GetComponent<engine::RectTransform>();
    if (!box || !engine::EventSystem::Reaches(close, box->WorldRect().center())) return;
    engine::PointerEventData click;
    button->OnPointerClick(click);
}
