#pragma once
// One free gift card; its button turns into the cooldown timer while the gift runs.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class FreeGiftsDataSO;

class FreeGiftsCell : public engine::Component {
public:
    engine::Image* giftIconImage = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* subtitleText = nullptr;
    engine::GameObject* watchAdsButton = nullptr;
    engine::GameObject* timerButton = nullptr;
    engine::Text* timerText = nullptr;
    FreeGiftsDataSO* freeGiftsDataSO = nullptr;

    void Update() override;

    void Setup(FreeGiftsDataSO* freeGiftsDataSO);
    void RefreshGraphics();
    void RefreshButtons();
    void WatchAdsButton();
    void OnRvClosed(bool rvCompleted);
};
