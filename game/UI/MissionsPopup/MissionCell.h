#pragma once
// One mission card; redraws on every progress refresh and claim while shown.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MissionDataSO;
class RewardCell;

class MissionCell : public engine::Component {
public:
    engine::Text* titleText = nullptr;
    engine::Text* subtitleText = nullptr;
    RewardCell* rewardCell = nullptr;
    engine::Image* claimButton = nullptr;
    engine::Color claimButtonDisabledColor{0.45f, 0.45f, 0.45f, 1};
    // Taken from the claim button at creation.
    engine::Color claimButtonDefaultColor = engine::Color::white();
    MissionDataSO* missionDataSO = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Setup(MissionDataSO* missionDataSO);
    void RefreshGraphics();
    void ClaimRewardButton();

private:
    engine::Subscriptions subscriptions_;
};
