#pragma once
// The boss's health bar: a fill that drops at once with a trailing fill behind it, the
// hit-point text, and a rising number for every strike. The bar lies on a canvas of its own
// that follows the boss's anchor on the screen and goes with the boss.
#include <list>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/Utility/BigNumber/BigNumber.h"

class Boss;

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class BossUI : public engine::Component {
public:
    engine::Camera* cam = nullptr;
    engine::RectTransform* healthBar = nullptr;
    engine::Image* healthBarFill = nullptr;      // drops at once
    engine::Image* healthBarFillBack = nullptr;  // trails behind it
    engine::Text* damageTextPrefab = nullptr;    // hidden; each strike shows a copy
    engine::Text* hpText = nullptr;
    engine::Transform* hpBarAnchorPoint = nullptr;
    Boss* boss = nullptr;
    // The rising damage numbers on screen now, oldest first.
    std::list<engine::Text*> damageTexts;

    // The root canvas the bar lies on; shown and destroyed with this component.
    void SetCanvas(engine::GameObject* canvas);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnGetDamage(BigNumber damage);
    void UpdateBar(float normalizedHp, BigNumber damage);
    void UpdateHpText();
    void ShowDamageText(BigNumber damage);

private:
    engine::TweenHandle backFill_;
    engine::Subscriptions subscriptions_;
    std::weak_ptr<engine::GameObject> canvas_;
};
