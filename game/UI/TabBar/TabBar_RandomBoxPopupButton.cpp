/*
 * Refreshes the random box tab's badge at start and on resource changes, since affordability
 * depends on them.
 */
#include "game/UI/TabBar/TabBar_RandomBoxPopupButton.h"

#include "game/UI/TopBar/Resources/ResourcesManager.h"

void TabBar_RandomBoxPopupButton::Awake() {
    TabBarButton::Awake();
    RefreshNoticationBadge();
    subscriptions.Add(ResourcesManager::OnResourcesUpdated, [this] { RefreshNoticationBadge(); });
}

void TabBar_RandomBoxPopupButton::OnDestroy() {
    TabBarButton::OnDestroy();
}
