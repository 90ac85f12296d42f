/*
 * Keeps the objects tab's badge current: once at start, then on each resource or match object
 * change. The base OnDestroy drops both handlers.
 */
#include "game/UI/TabBar/TabBar_ObjectsPopupButton.h"

#include "game/MatchManager.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"

void TabBar_ObjectsPopupButton::Awake() {
    TabBarButton::Awake();
    RefreshNoticationBadge();
    subscriptions.Add(ResourcesManager::OnResourcesUpdated, [this] { RefreshNoticationBadge(); });
    subscriptions.Add(MatchManager::OnObjectChanged, [this](EnemyDataSO*) { RefreshNoticationBadge(); });
}

void TabBar_ObjectsPopupButton::OnDestroy() {
    TabBarButton::OnDestroy();
}
