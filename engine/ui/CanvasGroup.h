#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and shields a whole subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of every group at or above the object.
    static float AlphaOf(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);
    static bool Interactable(const GameObject* object);
};

}  // namespace engine
