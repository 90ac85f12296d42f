#pragma once
// Side button that opens the settings popup; it never hides itself.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class SettingsButton : public engine::Component {
public:
    engine::GameObject* settingsPopup = nullptr;

    void OpenPopupButton();
};
