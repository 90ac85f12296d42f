#pragma once
// A button along the top of the upgrades popup that shows one section; lies on an object
// with an image and a button.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/UI/UpgradesPopup/UpgradeStatsPopup.h"

namespace engine {
class GameObject;
}

class UpgradesPopupSectionButton : public engine::Component {
public:
    // Before the popup hides itself at start, so the unselected colour is the image's own.
    static constexpr int executionOrder = -10;

    UpgradeStatsPopup::Section section = UpgradeStatsPopup::Section::upgrades;
    engine::Color buttonSelectedColor{1, 0.85f, 0.35f, 1};
    engine::GameObject* badge = nullptr;  // not driven
    engine::Color buttonUnselectedColor;  // the image's own colour at creation

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OpenSectionButton();
    void SetSelectStatus(bool selected);
    // Nothing on screen depends on it yet.
    void RefreshNotificationBadge() {}

private:
    engine::Subscriptions clickSubscription_;
    engine::Subscriptions enabledSubscriptions_;
};
