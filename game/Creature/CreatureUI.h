#pragma once
// A small attack bar over a creature in a boss fight: full when it reaches its attack point,
// falling with each hit it lands.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

class Creature;

class CreatureUI : public engine::Component {
public:
    engine::Transform* healthBar = nullptr;
    float healthBarFill = 1;  // fill amount of the bar, 0…1
    engine::Color healthBarColor{1, 1, 1, 1};
    engine::Color lowHpBarColor{1, 0, 0, 1};
    engine::Transform* hpBarAnchorPoint = nullptr;
    Creature* creature = nullptr;
    bool shown = false;
    // Where the bar follows its anchor, in world units (the interface work maps it to the screen).
    engine::Vector3 barPosition;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnAttackPointReached();
    void OnAttackDelivered(int attacksLeft, float attackTime);

private:
    void Show(bool value);

    engine::TweenHandle fillTween_;
    engine::Subscriptions subscriptions_;
};
