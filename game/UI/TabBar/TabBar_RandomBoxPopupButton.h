/*
 * Tab button that also refreshes its badge when resources change.
 */
#pragma once
#include "game/UI/TabBar/TabBarButton.h"

class TabBar_RandomBoxPopupButton : public TabBarButton {
public:
    void Awake() override;
    void OnDestroy() override;
};
