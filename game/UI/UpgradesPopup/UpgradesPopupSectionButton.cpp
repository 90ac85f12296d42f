/*
 * Links a section button to the popup above it: a click looks up the popup and asks it to open
 * this button's section, and the popup answers by calling SetSelectStatus on its buttons. The
 * click subscription lasts from Awake to OnDestroy, the resource and equipment ones only while
 * enabled.
 */
#include "game/UI/UpgradesPopup/UpgradesPopupSectionButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UI/TeamPopup/EquippablesPopup.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"

void UpgradesPopupSectionButton::Awake() {
    // Must be read before SetSelectStatus tints the image, or the selected colour would be kept as
    // the unselected one.
    if (auto* image = GetComponent<engine::Image>()) buttonUnselectedColor = image->color;
    if (auto* button = GetComponent<engine::Button>())
        clickSubscription_.Add(button->onClick, [this] { OpenSectionButton(); });
}

void UpgradesPopupSectionButton::OnEnable() {
    enabledSubscriptions_.Add(ResourcesManager::OnResourcesUpdated, [this] { RefreshNotificationBadge(); });
    enabledSubscriptions_.Add(EquippablesPopup::OnEquippableChanged, [this] { RefreshNotificationBadge(); });
}

void UpgradesPopupSectionButton::OnDisable() {
    enabledSubscriptions_.Clear();
}

void UpgradesPopupSectionButton::OnDestroy() {
    enabledSubscriptions_.Clear();
    clickSubscription_.Clear();
}

void UpgradesPopupSectionButton::OpenSectionButton() {
    // Starts at the parent and stops at the nearest popup; without one the click does nothing.
    for (engine::Transform* t = transform().parent(); t; t = t->parent())
        if (auto* popup = t->gameObject()->GetComponent<UpgradeStatsPopup>()) {
            popup->OpenSection(section);
            return;
        }
}

void UpgradesPopupSectionButton::SetSelectStatus(bool selected) {
    if (auto* image = GetComponent<engine::Image>())
        image->color = selected ? buttonSelectedColor : buttonUnselectedColor;
}
