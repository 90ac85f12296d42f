#pragma once
// Switches whole interface groups on or off once at start, as the design configuration says.
#include "engine/core/Component.h"
#include "game/Data/UIType.h"
#include "game/Utility/SDictionary.h"

namespace engine {
class GameObject;
}

class UIManager : public engine::Component {
public:
    SDictionary<UIType, engine::GameObject*> uiObjects;

    void Awake() override;
};
