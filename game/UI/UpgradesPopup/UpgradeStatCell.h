#pragma once
// One row of the upgrades section: the stat's name, description, icon, level, its value now
// and after one more upgrade, and the cost, with a cover over the button while unaffordable.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class PlayerStatDataSO;

class UpgradeStatCell : public engine::Component {
public:
    PlayerStatDataSO* stat = nullptr;
    engine::Text* statNameText = nullptr;
    engine::Text* statDescriptionText = nullptr;
    engine::Text* statLevelText = nullptr;
    engine::Text* statValuesText = nullptr;
    engine::Text* statUpgradeCostText = nullptr;
    engine::Image* statIconImage = nullptr;
    // The icon of the resource the upgrade is paid in, beside the cost; may be empty.
    engine::Image* statUpgradeResourceImage = nullptr;
    engine::GameObject* upgradeButtonDisabled = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void Setup(PlayerStatDataSO* stat);
    void RefreshDynamicContents();
    bool CanUpgradeStat() const;
    void UpgradeStat();

private:
    engine::Subscriptions subscriptions_;
};
