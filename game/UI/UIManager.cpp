/*
 * Applies the configured active state to each listed object: a group the configuration omits is
 * switched off, but without any configuration nothing changes.
 */
#include "game/UI/UIManager.h"

#include "engine/core/GameObject.h"
#include "game/Data/GameDesignSO.h"
#include "game/Utility/GameDesign.h"

void UIManager::Awake() {
    GameDesignSO* config = GameDesign::Config();
    if (!config) return;
    for (auto& [group, object] : uiObjects) {
        if (!object) continue;
        const bool* active = config->uiActiveState.TryGet(group);
        object->SetActive(active && *active);
    }
}
