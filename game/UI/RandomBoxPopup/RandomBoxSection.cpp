/*
 * Fills one box's section and builds a cell for each of its purchase options from a hidden
 * template. Setup stores the box, and OpenBox later sends that box with the chosen option up to
 * the popup.
 */
#include "game/UI/RandomBoxPopup/RandomBoxSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/UI/RandomBoxPopup/OpenRandomBoxCell.h"
#include "game/UI/RandomBoxPopup/RandomBoxPopup.h"

void RandomBoxSection::Awake() {
    if (openBoxCell) openBoxCell->gameObject()->SetActive(false);
}

void RandomBoxSection::Setup(RandomBoxSO* box) {
    randomBoxSO = box;
    if (!box) return;
    if (sectionBackground1) sectionBackground1->color = box->randomBoxPopupFrameColor1;
    if (sectionBackground2) sectionBackground2->color = box->randomBoxPopupFrameColor2;
    if (sectionNameBackground) sectionNameBackground->color = box->randomBoxPopupNameFrameColor;
    if (sectionNameText) sectionNameText->text = box->randomBoxName;
    if (sectionIcon) sectionIcon->sprite = UISprites::Get(box->randomBoxIcon);
    if (!openBoxCell) return;
    engine::GameObject* original = openBoxCell->gameObject();
    // Setup may run again on the same section, so cells from an earlier call are removed first. A
    // box with three options then ends with three cells, not six.
    UIFactory::ClearClones(original);
    for (const RandomBoxSO::Config& option : box->randomBoxes) {
        engine::GameObject* copy = UIFactory::Clone(original, original->transform().parent());
        if (!copy) continue;
        if (auto* cell = copy->GetComponent<OpenRandomBoxCell>()) cell->Setup(box, option);
        copy->SetActive(true);
    }
}

void RandomBoxSection::OpenBox(const RandomBoxSO::Config& boxConfig) {
    // The popup is found through the parents; a section outside one does nothing, and no price is
    // taken.
    if (auto* popup = gameObject()->GetComponentInParent<RandomBoxPopup>())
        popup->OpenRandomBox(randomBoxSO, boxConfig);
}
