/*
 * Runs one box opening from experience to revealed prizes. OpenBox adds the experience, redraws
 * the level bar, has the box produce its prizes and lays out a card for each before showing the
 * overlay. A delayed call then brings up the OK button, which hides the overlay again.
 */
#include "game/UI/RandomBoxPopup/RandomBoxOpening.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Kit/UIFactory.h"
#include "game/MissionsManager.h"
#include "game/UI/RandomBoxPopup/RandomBoxPrizeCell.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

float RandomBoxOpening::CardSize(int prizes) {
    if (prizes == 1) return 512;
    if (prizes == 11) return 256;
    return 150;
}

void RandomBoxOpening::Awake() {
    if (prizeCellPrefab) prizeCellPrefab->SetActive(false);
}

void RandomBoxOpening::OpenBox(RandomBoxSO* box, const RandomBoxSO::Config& config) {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!box || !saves) return;
    // Hidden until the delayed call below, so the overlay cannot be dismissed with it during the
    // reveal.
    if (okButton) okButton->SetActive(false);
    // Comes before the record is read, so that the bar and level texts include this opening.
    box->IncreaseRandomBoxExperience(config.amount, ResourcesManager::LiveKeeper());

    const RandomBoxSO::SaveData& save = saves->GetPlayerData().randomBoxes[box->GetSave()];
    // Experience of 30 with 120 needed fills 0.25 of the bar; a needed amount of zero gives an
    // empty bar instead of a division by zero.
    if (randomBoxLevelFill)
        randomBoxLevelFill->SetFillAmount(box->amountToLevelUp > 0
                                              ? static_cast<float>(save.experience) /
                                                    static_cast<float>(box->amountToLevelUp)
                                              : 0.0f);
    if (randomBoxCurrentLevel) randomBoxCurrentLevel->text = "Lv." + std::to_string(save.level);
    if (randomBoxNextLevel) randomBoxNextLevel->text = "Lv." + std::to_string(save.level + 1);

    UIFactory::ClearClones(prizeCellPrefab);
    const std::vector<EquippableDataSO*> prizes = box->OpenBox(config, ResourcesManager::LiveKeeper());
    // Sized by the prizes actually returned, not by the amount asked for in the config.
    const float cardSize = CardSize(static_cast<int>(prizes.size()));
    if (gridLayoutGroup) gridLayoutGroup->cellSize = {cardSize, cardSize};
    // Shrinks a card's contents along with its grid cell: eleven prizes give 256 / 512 = 0.5, and
    // three give 150 / 512, about 0.29.
    const float scaleFactor = cardSize / fullCardSize;
    for (EquippableDataSO* prize : prizes) {
        if (prizeCellPrefab) {
            if (engine::GameObject* card =
                    UIFactory::Clone(prizeCellPrefab, prizeCellPrefab->transform().parent())) {
                card->SetActive(true);
                if (auto* cell = card->GetComponent<RandomBoxPrizeCell>())
                    cell->Setup(prize, animDuration, scaleFactor);
            }
        }
        // Outside the template check, so progress is reported once per prize even when no card is
        // drawn: eleven prizes make eleven calls.
        if (MissionsManager* missions = MissionsManager::Instance())
            missions->RefreshMissionSavaData(MissionDataSO::MissionType::randomBoxOpen);
    }

    gameObject()->SetActive(true);
    // The wait equals the duration handed to the cards, so OK appears as their animation ends. The
    // link ties the call to this object's lifetime, which the captured pointer depends on.
    engine::Tween::DelayedCall(animDuration, [this] { ShowOkButton(); }).SetLink(gameObject());
}

void RandomBoxOpening::ShowOkButton() {
    if (okButton) okButton->SetActive(true);
}

void RandomBoxOpening::OkButton() {
    gameObject()->SetActive(false);
}
