/*
 * Draws one object as locked, unlocked or selected from the player record, and hands a selection
 * to MatchManager. Setup stores the object and draws it; while enabled, the cell draws again on
 * each object change, which is how the card that loses the selection gets its select button back.
 * The reward cells are cloned anew on each draw.
 */
#include "game/UI/ObjectsPopup/ObjectCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Kit/RewardCell.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/MatchManager.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void ObjectCell::Awake() {
    if (rewardCellPrefab) rewardCellPrefab->SetActive(false);
}

void ObjectCell::OnEnable() {
    subscriptions_.Add(MatchManager::OnObjectChanged,
                       [this](EnemyDataSO* changed) { SetupGraphics(changed); });
}

void ObjectCell::OnDisable() {
    subscriptions_.Clear();
}

void ObjectCell::Setup(EnemyDataSO* enemyDataSO) {
    objectData = enemyDataSO;
    SetupGraphics(enemyDataSO);
}

void ObjectCell::SetupGraphics(EnemyDataSO*) {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!objectData || !saves) return;
    const PlayerData& record = saves->GetPlayerData();
    // Both states are looked up by the object's save key, not by its pointer.
    const bool unlocked = record.unlockedObjects.ContainsKey(objectData->GetSave());
    const bool selected = record.selectedObject == objectData->GetSave();

    if (cellBackground && !unlocked) cellBackground->color = lockedBackroundColor;
    if (lockedIcon) lockedIcon->SetActive(!unlocked);
    if (iconContainer) iconContainer->SetActive(unlocked);
    if (nameText) nameText->gameObject()->SetActive(unlocked);
    if (icon) {
        icon->sprite = UISprites::Get(objectData->enemyImage);
        icon->color = unlocked ? engine::Color::white() : engine::Color::black();
    }
    if (nameText) nameText->text = unlocked ? objectData->enemyName : "?";
    // An unlocked card shows exactly one of the two buttons, and a locked card shows neither,
    // whatever the record says is selected.
    if (selectButton) selectButton->SetActive(unlocked && !selected);
    if (selectedButton) selectedButton->SetActive(unlocked && selected);

    // Clearing comes before the early return, so a locked card keeps no rewards from an earlier
    // draw, and a redraw does not double them.
    ClearRewardsCells();
    if (!unlocked || !rewardCellPrefab) return;
    for (const auto& [resource, amount] : objectData->Rewards(SaveLoadManager::LiveRecord())) {
        if (!resource) continue;
        engine::GameObject* copy = UIFactory::Clone(rewardCellPrefab, rewardCellPrefab->transform().parent());
        if (!copy) continue;
        // The amount shown has been through MultipliedRewardValue; it is not the raw figure from
        // Rewards.
        if (auto* reward = copy->GetComponent<RewardCell>())
            reward->Setup(UISprites::Get(resource->icon),
                          resource->MultipliedRewardValue(amount, SaveLoadManager::LiveRecord()), "");
        copy->SetActive(true);
    }
}

void ObjectCell::ClearRewardsCells() {
    // The predicate names the children to keep: siblings of the template without a RewardCell are
    // layout and must survive the clearing.
    UIFactory::ClearClones(rewardCellPrefab, [](engine::GameObject* child) {
        return child->GetComponent<RewardCell>() == nullptr;
    });
}

void ObjectCell::SelectButton() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    // A locked object shows no select button; a stray press cannot select it either.
    if (!objectData || !saves || !saves->GetPlayerData().unlockedObjects.ContainsKey(objectData->GetSave()))
        return;
    // Nothing is redrawn here; the cards wait for OnObjectChanged.
    if (MatchManager* match = MatchManager::Instance()) match->SelectNewObject(objectData);
}
