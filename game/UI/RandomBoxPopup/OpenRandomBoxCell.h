#pragma once
// One purchase option of a random box. A free option opens the first box at once, then
// needs a completed rewarded video each time and shows its cooldown meanwhile.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/Data/RandomBox/RandomBoxSO.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class RewardCell;

class OpenRandomBoxCell : public engine::Component {
public:
    engine::Image* frame = nullptr;
    engine::Color freeFrameColor{0.3f, 0.75f, 0.35f, 1};
    engine::Text* openText = nullptr;
    RewardCell* rewardCell = nullptr;
    engine::GameObject* buyButton = nullptr;
    engine::GameObject* buyButtonDisabled = nullptr;
    RandomBoxSO* randomBoxSO = nullptr;
    RandomBoxSO::Config config;

    // "m:ss" of the seconds left, "h:mm:ss" from an hour on.
    static std::string CooldownText(int seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Setup(RandomBoxSO* randomBoxSO, const RandomBoxSO::Config& config);
    void OpenBoxButton();
    void OnRvClosed(bool rvCompleted);
    void OpenBox();
    void RefreshButtonGraphics();
    void RefreshRvTimer();
    void OnResourcesUpdated();

private:
    RandomBoxSO::SaveData* Save() const;
    engine::Subscriptions subscriptions_;
};
