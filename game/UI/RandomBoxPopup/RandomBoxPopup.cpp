/*
 * Lists the configured random boxes and handles both paying for one and showing it open. Each time
 * the popup is enabled it discards the old section clones and builds one section per box from a
 * hidden template. A section passes the chosen option back to OpenRandomBox, which takes the price
 * and starts the opening overlay. The badge check reads only the config and the save record, so it
 * also works while the popup is closed.
 */
#include "game/UI/RandomBoxPopup/RandomBoxPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/UIFactory.h"
#include "game/UI/RandomBoxPopup/RandomBoxOpening.h"
#include "game/UI/RandomBoxPopup/RandomBoxSection.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"

void RandomBoxPopup::Awake() {
    GenericPopup::Awake();
    if (randomBoxOpening) randomBoxOpening->gameObject()->SetActive(false);
    if (boxSectionPrefab) boxSectionPrefab->SetActive(false);
    gameObject()->SetActive(false);
}

void RandomBoxPopup::OnEnable() {
    GenericPopup::OnEnable();
    // Clones from the previous showing go first, otherwise every reopening would add a second set
    // of sections.
    UIFactory::ClearClones(boxSectionPrefab);
    const GameDesignSO* config = GameDesign::Config();
    if (!boxSectionPrefab || !config) return;
    for (RandomBoxSO* box : config->randomBoxes) {
        engine::GameObject* section =
            UIFactory::Clone(boxSectionPrefab, boxSectionPrefab->transform().parent());
        if (!section) continue;
        if (auto* s = section->GetComponent<RandomBoxSection>()) s->Setup(box);
        section->SetActive(true);
    }
}

void RandomBoxPopup::OpenRandomBox(RandomBoxSO* randomBoxSO, const RandomBoxSO::Config& config) {
    if (ResourcesManager* resources = ResourcesManager::Instance())
        resources->RemoveResource(config.currency, config.cost);
    if (randomBoxOpening) randomBoxOpening->OpenBox(randomBoxSO, config);
}

void RandomBoxPopup::ClosePopupButton() {
    gameObject()->SetActive(false);
}

bool RandomBoxPopup::ShouldShowNotificationBadge() {
    const GameDesignSO* config = GameDesign::Config();
    if (!config) return false;
    for (const RandomBoxSO* box : config->randomBoxes) {
        if (!box) continue;
        // Options with a cost of zero are skipped before CanBuy is asked, and the first paid
        // option that can be bought settles the answer.
        for (const RandomBoxSO::Config& option : box->randomBoxes)
            if (option.cost > 0 && box->CanBuy(option, SaveLoadManager::LiveRecord())) return true;
    }
    return false;
}
