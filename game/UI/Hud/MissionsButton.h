#pragma once
// Side button that opens its popup; its badge follows the popup's answer.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

class MissionsButton : public engine::Component {
public:
    engine::GameObject* missionPopup = nullptr;
    engine::GameObject* badge = nullptr;  // may be empty

    void Awake() override;
    void OnDestroy() override;

    void OpenPopupButton();
    void RefreshNotificationBadge();

private:
    engine::Subscriptions subscriptions_;
};
