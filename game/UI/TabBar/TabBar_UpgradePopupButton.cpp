/*
 * Refreshes the upgrade tab's badge at start and after each resource update, using the base's
 * subscriptions.
 */
#include "game/UI/TabBar/TabBar_UpgradePopupButton.h"

#include "game/UI/TopBar/Resources/ResourcesManager.h"

void TabBar_UpgradePopupButton::Awake() {
    TabBarButton::Awake();
    RefreshNoticationBadge();
    subscriptions.Add(ResourcesManager::OnResourcesUpdated, [this] { RefreshNoticationBadge(); });
}

void TabBar_UpgradePopupButton::OnDestroy() {
    TabBarButton::OnDestroy();
}
