#pragma once
// The pointing hand of the advertisement scenes, shown exactly when `visible`.
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
}

class AdsHand : public engine::Component {
public:
    bool visible = true;
    engine::GameObject* handContainer = nullptr;
    engine::TweenHandle handClickTween;
    float handScale = 1;

    void Awake() override;
};
