/*
 * Opens one equippable category in the parent popup and shows a badge when something better than
 * the worn item is unlocked. While enabled it follows resource and equipment events.
 */
#include "game/UI/TeamPopup/EquippableSectionButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UI/TeamPopup/EquippablesPopup.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void EquippableSectionButton::Awake() {
    // Read before SetSelectStatus paints the image, so that deselecting can restore the original
    // colour.
    if (auto* image = GetComponent<engine::Image>()) buttonUnselectedColor = image->color;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Subscribe([this] { OpenSectionButton(); });
}

void EquippableSectionButton::OnEnable() {
    // Changes made while the button was disabled were not heard, so the badge is recomputed before
    // listening resumes.
    RefreshNotificationBadge();
    subscriptions_.Add(ResourcesManager::OnResourcesUpdated, [this] { RefreshNotificationBadge(); });
    subscriptions_.Add(EquippablesPopup::OnEquippableChanged, [this] { RefreshNotificationBadge(); });
}

void EquippableSectionButton::OnDisable() {
    subscriptions_.Clear();
}

void EquippableSectionButton::OpenSectionButton() {
    if (auto* popup = gameObject()->GetComponentInParent<EquippablesPopup>())
        popup->OpenSection(equippableCategory);
}

void EquippableSectionButton::SetSelectStatus(bool selected) {
    if (auto* image = GetComponent<engine::Image>())
        image->color = selected ? buttonSelectedColor : buttonUnselectedColor;
}

void EquippableSectionButton::RefreshNotificationBadge() {
    if (!badge) return;
    // The badge needs a worn item to compare with: no save manager, no entry for the category or
    // no item behind the entry all leave it off.
    bool show = false;
    if (SaveLoadManager* saves = SaveLoadManager::Instance())
        if (const auto* equipped = saves->GetPlayerData().equippedEquippables.TryGet(equippableCategory))
            if (const EquippableDataSO* worn = equipped->Value())
                show = !worn->IsBestUnlocked(SaveLoadManager::LiveRecord());
    badge->SetActive(show);
}
