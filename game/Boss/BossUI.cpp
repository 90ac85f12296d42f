#include "game/Boss/BossUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Boss/Boss.h"

void BossUI::Awake() {
    boss = gameObject()->GetComponentInParent<Boss>();
}

void BossUI::Start() {
    healthBarFill = healthBarFillBack = 1;
    UpdateHpText();
    if (boss) subscriptions_.Add(boss->OnGetDamage, [this](BigNumber damage) { OnGetDamage(damage); });
}

void BossUI::Update() {
    if (hpBarAnchorPoint) barPosition = hpBarAnchorPoint->position();
}

void BossUI::OnDestroy() {
    subscriptions_.Clear();
    backFill_.Kill();
    engine::Tween::KillAll(gameObject());
}

void BossUI::OnGetDamage(BigNumber damage) {
    UpdateBar(boss ? boss->NormalizedHp() : 0.0f, damage);
}

void BossUI::UpdateBar(float normalizedHp, BigNumber damage) {
    healthBarFill = normalizedHp;
    backFill_.Kill();
    backFill_ = engine::Tween::To(&healthBarFillBack, normalizedHp, 0.3f)
                    .SetEase(engine::Ease::outCirc)
                    .SetLink(gameObject());
    UpdateHpText();
    ShowDamageText(damage);
}

void BossUI::UpdateHpText() {
    if (!boss) return;
    hpText = boss->currentHp.ToString("F0") + "/" + boss->hp.ToString("F0");
}

void BossUI::ShowDamageText(BigNumber damage) {
    damageTexts.push_back({damage.ToString("F0"), -150, 1});
    auto label = std::prev(damageTexts.end());
    engine::Tween::To(&label->alpha, 0, 0.3f).SetDelay(0.5f).SetLink(gameObject());
    engine::Tween::To(&label->anchoredY, -50, 1)
        .SetEase(engine::Ease::outBack, 5)
        .SetLink(gameObject())
        .OnComplete([this, label] { damageTexts.erase(label); });
}
