/*
 * Fills the popup with one card per gift in the design config, cloned from a hidden template. The
 * cards are rebuilt on each opening, after the base has started the slide-in.
 */
#include "game/UI/FreeGiftsPopup/FreeGiftsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/UIFactory.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsCell.h"
#include "game/Utility/GameDesign.h"

void FreeGiftsPopup::Awake() {
    GenericPopup::Awake();
    if (freeGiftsCellPrefab) freeGiftsCellPrefab->SetActive(false);
    gameObject()->SetActive(false);
}

void FreeGiftsPopup::OnEnable() {
    GenericPopup::OnEnable();
    Setup();
}

void FreeGiftsPopup::Setup() {
    // Old cards go first, otherwise each opening would add another full set; without a config the
    // list then stays empty.
    UIFactory::ClearClones(freeGiftsCellPrefab);
    const GameDesignSO* config = GameDesign::Config();
    if (!freeGiftsCellPrefab || !config) return;
    for (FreeGiftsDataSO* gift : config->freeGifts) {
        engine::GameObject* card =
            UIFactory::Clone(freeGiftsCellPrefab, freeGiftsCellPrefab->transform().parent());
        if (!card) continue;
        card->SetActive(true);
        if (auto* cell = card->GetComponent<FreeGiftsCell>()) cell->Setup(gift);
    }
}

void FreeGiftsPopup::ClosePopupButton() {
    gameObject()->SetActive(false);
}
