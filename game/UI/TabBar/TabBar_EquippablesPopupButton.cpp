/*
 * Keeps the equippables tab's badge current: once at start, then whenever resources or equipment
 * change. The handlers join the base's subscriptions, which the base OnDestroy clears.
 */
#include "game/UI/TabBar/TabBar_EquippablesPopupButton.h"

#include "game/UI/TeamPopup/EquippablesPopup.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"

void TabBar_EquippablesPopupButton::Awake() {
    TabBarButton::Awake();
    RefreshNoticationBadge();
    subscriptions.Add(ResourcesManager::OnResourcesUpdated, [this] { RefreshNoticationBadge(); });
    subscriptions.Add(EquippablesPopup::OnEquippableChanged, [this] { RefreshNoticationBadge(); });
}

void TabBar_EquippablesPopupButton::OnDestroy() {
    TabBarButton::OnDestroy();
}
