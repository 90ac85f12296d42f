#pragma once
// The list of object cards, rebuilt on every opening, with the selected one brought into view.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class ObjectsSection : public engine::Component {
public:
    engine::GameObject* cellPrefab = nullptr;

    void Awake() override;

    void SetupSection();
    void ClearSection();
};
