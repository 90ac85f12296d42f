/*
 * Draws one equippable from the save record and carries out its equip and combine actions. Setup
 * binds the item, and SetupGraphics derives the whole look from the record, so it can be called
 * again at any time. The actions change the record, mark it dirty and then raise
 * EquippableChanged, which makes each enabled card redraw itself, this one included.
 */
#include "game/UI/TeamPopup/EquippableCell.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Kit/UISprites.h"
#include "game/UI/TeamPopup/EquippablesPopup.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
std::string Upper(std::string s) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

void SetInteractable(engine::Image* image, bool interactable) {
    if (!image) return;
    if (auto* button = image->GetComponent<engine::Button>()) button->interactable = interactable;
}

void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void EquippableCell::OnEnable() {
    // Only enabled cards listen. Enabling does not redraw by itself, so a card that was disabled
    // relies on Setup to catch up.
    subscriptions_.Add(EquippablesPopup::OnEquippableChanged, [this] { SetupGraphics(); });
    subscriptions_.Add(ResourcesManager::OnResourcesUpdated, [this] { SetupGraphics(); });
}

void EquippableCell::OnDisable() {
    subscriptions_.Clear();
}

void EquippableCell::Setup(EquippableDataSO* data) {
    // This has to come before SetupGraphics, which may paint the same images with
    // buttonDisabledColor; reading them again later could take that grey for the normal colour.
    if (!buttonColorsTaken_) {
        if (equipButton) buttonEquipColor = equipButton->color;
        if (combineButton) buttonCombineColor = combineButton->color;
        buttonColorsTaken_ = true;
    }
    equippableData = data;
    SetupGraphics();
}

void EquippableCell::SetupGraphics() {
    // An event can reach an enabled card before Setup has bound an item.
    if (!equippableData) return;
    const bool unlocked = equippableData->Unlocked(SaveLoadManager::LiveRecord());
    const bool equipped = equippableData->Equipped(SaveLoadManager::LiveRecord());
    const GradeDataSO* grade = equippableData->equippableGrade;

    if (frame) frame->color = unlocked && grade ? grade->gradeFrameColor : frameLockedColor;
    if (icon) {
        icon->sprite = UISprites::Get(equippableData->equippableImage);
        icon->color = unlocked ? engine::Color::white() : engine::Color::black();
    }
    if (nameText) {
        nameText->text = unlocked ? Upper(equippableData->equippableName) : "?";
        Show(nameText, !unlocked);
    }
    if (gradeText) gradeText->text = grade ? Upper(grade->gradeName) : "";
    const int amount = equippableData->Amount(SaveLoadManager::LiveRecord());
    if (amountText) amountText->text = "x" + std::to_string(amount);
    // Shows progress towards one combination: 3 copies read "3/5", and 7 read "7/5".
    if (combineButtonAmountText)
        combineButtonAmountText->text = std::to_string(amount) + "/" + std::to_string(copiesToCombine);

    std::string stats, multiplier;
    if (unlocked) {
        for (const PlayerStatDataSO* stat : equippableData->multipliedStats) {
            // The break goes before every name but the first, so two stats give two rows with no
            // trailing break.
            if (!stats.empty()) stats += "\n";
            if (stat) stats += stat->statName;
        }
        multiplier = "x" + equippableData->StatsMultiplier(SaveLoadManager::LiveRecord()).ToString("F1");
    }
    if (statsMultiplierText) statsMultiplierText->text = stats;
    if (statsMultiplierValueText) statsMultiplierValueText->text = multiplier;

    // The equip button and the equipped mark are never shown together. A locked item keeps its
    // equip button, greyed and not interactable.
    Show(equipButton, !equipped);
    if (equippedButton) equippedButton->SetActive(equipped);
    if (equipButton && !equipped) {
        equipButton->color = unlocked ? buttonEquipColor : buttonDisabledColor;
        SetInteractable(equipButton, unlocked && !equipped);
    }

    // An item with no next grade has nothing to combine into, so its button is hidden.
    const bool hasNext = equippableData->GetNextGradeEquippable() != nullptr;
    Show(combineButton, hasNext);
    if (combineButton && hasNext) {
        const bool canCombine = equippableData->CanBeCombined(SaveLoadManager::LiveRecord());
        combineButton->color = canCombine ? buttonCombineColor : buttonDisabledColor;
        SetInteractable(combineButton, canCombine);
    }
}

void EquippableCell::EquipButton() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    // The record is checked again here instead of relying on the button's interactable state.
    if (!equippableData || !saves || !equippableData->Unlocked(SaveLoadManager::LiveRecord()) ||
        equippableData->Equipped(SaveLoadManager::LiveRecord()))
        return;
    // Each category has a single slot, so writing it also takes off whatever was worn before.
    saves->GetPlayerData().equippedEquippables[equippableData->equippableCategory] =
        equippableData->GetSave();
    saves->SetDirty();
    EquippablesPopup::EquippableChanged();
}

// Trades copiesToCombine copies for one of the next grade: starting from 7 copies, 2 remain. The
// conditions are checked before anything is taken, so an early return leaves the record unchanged.
void EquippableCell::CombineButton() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!equippableData || !saves || !equippableData->CanBeCombined(SaveLoadManager::LiveRecord())) return;
    EquippableDataSO* next = equippableData->GetNextGradeEquippable();
    if (!next) return;
    PlayerData& record = saves->GetPlayerData();
    record.unlockedEquippables[equippableData->equippableCategory][equippableData->GetSave()].amount -=
        copiesToCombine;
    // The next grade is put on at once, whichever item of the category was worn until now.
    record.equippedEquippables[equippableData->equippableCategory] = next->GetSave();
    saves->SetDirty();
    if (ResourcesManager* resources = ResourcesManager::Instance()) resources->AddNewEquippable(next, 1);
    // Raised last, so that listeners read the record with the copies taken and the new item
    // granted.
    EquippablesPopup::EquippableChanged();
}
