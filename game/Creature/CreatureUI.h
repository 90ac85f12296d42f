#pragma once
// A small attack bar over a creature in a boss fight: full when it reaches its attack point,
// falling with each hit it lands. It lies on a canvas of its own that follows the creature's
// anchor on the screen and goes with the creature.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

class Creature;

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class CreatureUI : public engine::Component {
public:
    engine::Camera* cam = nullptr;
    engine::RectTransform* healthBar = nullptr;
    engine::Image* healthBarFill = nullptr;
    engine::Color lowHpBarColor{0.9f, 0.2f, 0.2f, 1};
    engine::Transform* hpBarAnchorPoint = nullptr;
    Creature* creature = nullptr;

    // The root canvas the bar lies on; destroyed with this component.
    void SetCanvas(engine::GameObject* canvas);
    bool shown() const { return shown_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnAttackPointReached();
    void OnAttackDelivered(int attacksLeft, float attackTime);

private:
    void Show(bool value);

    bool shown_ = false;
    engine::TweenHandle fillTween_;
    engine::Subscriptions subscriptions_;
    std::weak_ptr<engine::GameObject> canvas_;
};
