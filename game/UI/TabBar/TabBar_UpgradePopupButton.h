/*
 * Tab button that also refreshes its badge when resources change.
 */
#pragma once
#include "game/UI/TabBar/TabBarButton.h"

class TabBar_UpgradePopupButton : public TabBarButton {
public:
    void Awake() override;
    void OnDestroy() override;
};
