/*
 * Drives a bar above a creature from two of its events: reaching the attack point shows the bar
 * full, and a delivered attack slides the fill toward the share of attacks left and hides the bar
 * once none remain. The shown_ flag ties the methods together: Update moves the bar only while it
 * is set, and SetCanvas applies it to a canvas handed over later. Awake has to find the creature
 * before Start can subscribe to it.
 */
#include "game/Creature/CreatureUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Creature/Creature.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Kit/WorldAnchoredBar.h"

void CreatureUI::SetCanvas(engine::GameObject* canvas) {
    canvas_ = canvas ? canvas->weak() : std::weak_ptr<engine::GameObject>();
    WorldAnchoredBar::SetShown(canvas_, shown_);
}

void CreatureUI::Awake() {
    cam = engine::Camera::main();
    creature = gameObject()->GetComponentInParent<Creature>();
}

void CreatureUI::Start() {
    Show(false);
    // Nothing else connects the bar, so it follows its own creature.
    if (creature) {
        subscriptions_.Add(creature->OnAttackPointReached, [this] { OnAttackPointReached(); });
        subscriptions_.Add(creature->OnAttackDelivered,
                           [this](int left, float time) { OnAttackDelivered(left, time); });
    }
}

void CreatureUI::Update() {
    if (shown_) WorldAnchoredBar::Place(healthBar, hpBarAnchorPoint, cam);
}

void CreatureUI::OnDisable() {
    WorldAnchoredBar::SetShown(canvas_, false);
}

void CreatureUI::OnDestroy() {
    subscriptions_.Clear();
    // The tween's callbacks capture this, so it must not outlive the component.
    fillTween_.Kill();
    WorldAnchoredBar::Release(canvas_);
}

void CreatureUI::Show(bool value) {
    shown_ = value;
    WorldAnchoredBar::SetShown(canvas_, value);
    // Placed at once, so the bar does not wait for the next Update to reach its anchor.
    if (value) WorldAnchoredBar::Place(healthBar, hpBarAnchorPoint, cam);
}

void CreatureUI::OnAttackPointReached() {
    Show(true);
    if (healthBarFill) healthBarFill->SetFillAmount(1);
}

void CreatureUI::OnAttackDelivered(int attacksLeft, float attackTime) {
    const int attackCount = creature && creature->enemyDataSO ? creature->enemyDataSO->attackCount : 0;
    // With an attackCount of 4 and 3 left the target is 0.75; a missing or zero count gives 0
    // instead of a division by zero.
    const float target =
        attackCount > 0 ? static_cast<float>(attacksLeft) / static_cast<float>(attackCount) : 0.0f;
    // The previous slide has to stop first, or two tweens would write the same fill.
    fillTween_.Kill();
    engine::Image* fill = healthBarFill;
    if (!fill) {
        // Without a fill image no tween runs to hide the bar on completion, so it is hidden here.
        if (attacksLeft <= 0) Show(false);
        return;
    }
    fillTween_ =
        engine::Tween::To([fill] { return fill->fillAmount(); }, [fill](float v) { fill->SetFillAmount(v); },
                          target, std::min(attackTime, 0.3f))
            .SetLink(gameObject())
            .OnUpdate([this, fill] {
                if (fill->fillAmount() <= 0.25f) fill->color = lowHpBarColor;
            })
            .OnComplete([this, attacksLeft] {
                if (attacksLeft <= 0) Show(false);
            });
}
