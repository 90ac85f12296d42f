#pragma once
// The stat upgrade button of the advertisement scenes: every press animates, tries the
// upgrade, fires the wizard's particles and zooms on him, and counts up its own level label,
// affordable or not.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}

class PlayerStatDataSO;

class UpgradeStatAdsButton : public engine::Component {
public:
    PlayerStatDataSO* stat = nullptr;
    engine::Text* levelText = nullptr;
    std::int32_t level = 1;
    engine::TweenHandle buttonScaleTween;

    void Awake() override;
    void OnDestroy() override;

    void UpgradeButton();
    void UpdateLevelText();
};
