#include "game/UI/TeamPopup/EquippableSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/UIFactory.h"
#include "game/UI/GenericPopup.h"
#include "game/UI/TeamPopup/EquippableCell.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"

void EquippableSection::Awake() {
    if (cellPrefab) cellPrefab->SetActive(false);
}

void EquippableSection::OnEnable() {
    Refresh();
}

void EquippableSection::Refresh() {
    ClearSection();
    SetupSection();
    engine::ScrollRect* scroll =
        scrollRect ? scrollRect : gameObject()->GetComponentInChildren<engine::ScrollRect>(true);
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void EquippableSection::ClearSection() {
    UIFactory::ClearClones(cellPrefab);
}

void EquippableSection::SetupSection() {
    const GameDesignSO* config = GameDesign::Config();
    if (!cellPrefab || !config) return;
    const auto* list = config->equippables.TryGet(category);
    if (!list) return;
    engine::GameObject* equippedCard = nullptr;
    for (EquippableDataSO* equippable : *list) {
        engine::GameObject* card = UIFactory::Clone(cellPrefab, cellPrefab->transform().parent());
        if (!card) continue;
        if (auto* cell = card->GetComponent<EquippableCell>()) cell->Setup(equippable);
        card->SetActive(true);
        if (!equippedCard && equippable && equippable->Equipped(SaveLoadManager::LiveRecord()))
            equippedCard = card;
    }
    if (auto* popup = gameObject()->GetComponentInParent<GenericPopup>(); popup && equippedCard)
        popup->CenterOnCell(equippedCard);
}
