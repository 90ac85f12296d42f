#pragma once
// The boss's health bar: a fill that drops at once with a trailing fill behind it, the
// hit-point text, and a rising number for every strike. Kept as values until the interface
// toolkit draws them.
#include <list>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/Utility/BigNumber/BigNumber.h"

class Boss;

class BossUI : public engine::Component {
public:
    // One rising damage number (a copy of the hidden template label).
    struct DamageText {
        std::string text;
        float anchoredY = 0;
        float alpha = 1;
    };

    engine::Transform* healthBar = nullptr;
    float healthBarFill = 1;
    float healthBarFillBack = 1;
    std::string hpText;
    std::list<DamageText> damageTexts;
    engine::Transform* hpBarAnchorPoint = nullptr;
    Boss* boss = nullptr;
    // Where the bar follows its anchor, in world units (the interface work maps it to the screen).
    engine::Vector3 barPosition;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnGetDamage(BigNumber damage);
    void UpdateBar(float normalizedHp, BigNumber damage);
    void UpdateHpText();
    void ShowDamageText(BigNumber damage);

private:
    engine::TweenHandle backFill_;
    engine::Subscriptions subscriptions_;
};
