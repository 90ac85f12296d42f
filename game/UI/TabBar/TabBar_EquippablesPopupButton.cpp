#include "game/UI/TabBar/TabBar_EquippablesPopupButton.h"

#include "game/UI/TopBar/Resources/ResourcesManager.h"

void TabBar_EquippablesPopupButton::Awake() {
    TabBarButton::Awake();
    RefreshNoticationBadge();
    subscriptions.Add(ResourcesManager::OnResourcesUpdated, [this] { RefreshNoticationBadge(); });
}

void TabBar_EquippablesPopupButton::OnDestroy() { TabBarButton::OnDestroy(); }
