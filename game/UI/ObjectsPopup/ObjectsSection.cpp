/*
 * Rebuilds the object cards from the design config and scrolls to the selected one. SetupSection
 * clears the old cards, clones the template once per configured object, and finally asks the
 * enclosing popup to centre the selected card.
 */
#include "game/UI/ObjectsPopup/ObjectsSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/UIFactory.h"
#include "game/UI/GenericPopup.h"
#include "game/UI/ObjectsPopup/ObjectCell.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void ObjectsSection::Awake() {
    // The template has to stay inactive, because ClearSection tells cards from template by their
    // active state alone.
    if (cellPrefab) cellPrefab->SetActive(false);
}

void ObjectsSection::ClearSection() {
    // Only the shown cards go; the template is hidden.
    UIFactory::ClearClones(cellPrefab, [](engine::GameObject* child) { return !child->activeSelf(); });
}

void ObjectsSection::SetupSection() {
    ClearSection();
    const GameDesignSO* config = GameDesign::Config();
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!cellPrefab || !config || !saves) return;
    const SaveScriptable<EnemyDataSO> selected = saves->GetPlayerData().selectedObject;
    engine::GameObject* selectedCard = nullptr;
    for (EnemyDataSO* object : config->objects) {
        engine::GameObject* card = UIFactory::Clone(cellPrefab, cellPrefab->transform().parent());
        if (!card) continue;
        if (auto* cell = card->GetComponent<ObjectCell>()) {
            cell->objectData = object;
            // Drawn before the card is activated, so it does not appear with the template's
            // contents.
            cell->SetupGraphics(object);
        }
        card->SetActive(true);
        // The first match wins. The null check matters when no selected object resolves: an empty
        // list entry would otherwise equal the null selection.
        if (!selectedCard && object && selected.Value() == object) selectedCard = card;
    }
    // A selected object outside the list (none in shipped data) leaves the scroll where it is.
    if (auto* popup = gameObject()->GetComponentInParent<GenericPopup>(); popup && selectedCard)
        popup->CenterOnCell(selectedCard);
}
