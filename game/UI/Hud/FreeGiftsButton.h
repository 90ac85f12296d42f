/*
 * Declares a side button that holds its visibility subscriptions until destroyed; without a popup
 * assigned, a press does nothing.
 */
#pragma once
// Side button that opens its popup.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

class FreeGiftsButton : public engine::Component {
public:
    engine::GameObject* freeGiftsPopup = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void OpenPopupButton();

private:
    engine::Subscriptions subscriptions_;
};
