/*
 * Refills the first section each time the popup is enabled, and answers the badge question from
 * the player record alone.
 */
#include "game/UI/ObjectsPopup/ObjectsPopup.h"

#include "engine/core/GameObject.h"
#include "game/Data/EnemyDataSO.h"
#include "game/UI/ObjectsPopup/ObjectsSection.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void ObjectsPopup::Awake() {
    GenericPopup::Awake();
    gameObject()->SetActive(false);
}

void ObjectsPopup::OnEnable() {
    GenericPopup::OnEnable();
    if (!sections.empty() && sections[0]) sections[0]->SetupSection();
}

void ObjectsPopup::ClosePopupButton() {
    gameObject()->SetActive(false);
}

bool ObjectsPopup::ShouldShowNotificationBadge() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return false;
    const PlayerData& record = saves->GetPlayerData();
    if (record.unlockedObjects.Count() == 0) return false;
    const EnemyDataSO* selected = record.selectedObject.Value();
    // The last key is taken as the newest unlock; the count check above keeps back() off an empty
    // list.
    const EnemyDataSO* newest = record.unlockedObjects.Keys().back().Value();
    if (!selected || !newest) return false;
    // A selected index of 2 against a newest of 4 shows the badge; equal indexes do not.
    return selected->Index(SaveLoadManager::LiveRecord()) < newest->Index(SaveLoadManager::LiveRecord());
}
