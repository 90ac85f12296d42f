#include "game/Creature/CreatureUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/Creature/Creature.h"
#include "game/Data/EnemyDataSO.h"

void CreatureUI::Awake() {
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
    if (shown && hpBarAnchorPoint) barPosition = hpBarAnchorPoint->position();
}

void CreatureUI::OnDestroy() {
    subscriptions_.Clear();
    fillTween_.Kill();
}

void CreatureUI::Show(bool value) {
    shown = value;
    if (healthBar) healthBar->gameObject()->SetActive(value);
}

void CreatureUI::OnAttackPointReached() {
    Show(true);
    healthBarFill = 1;
}

void CreatureUI::OnAttackDelivered(int attacksLeft, float attackTime) {
    const int attackCount = creature && creature->enemyDataSO ? creature->enemyDataSO->attackCount : 0;
    const float target =
        attackCount > 0 ? static_cast<float>(attacksLeft) / static_cast<float>(attackCount) : 0.0f;
    fillTween_.Kill();
    fillTween_ = engine::Tween::To(&healthBarFill, target, std::min(attackTime, 0.3f))
                     .SetLink(gameObject())
                     .OnUpdate([this] {
                         if (healthBarFill <= 0.25f) healthBarColor = lowHpBarColor;
                     })
                     .OnComplete([this, attacksLeft] {
                         if (attacksLeft <= 0) Show(false);
                     });
}
