/*
 * Shows a boss's hit points on a bar that Update keeps at the boss's anchor point. Start
 * subscribes to the boss's damage event, and each strike then moves both fills, rewrites the text
 * and sends up a copied number label. The canvas is held weakly and shown, hidden and released
 * along with this component. The tweens are linked to this component's object, which is why
 * OnDestroy stops them before it drops the list they use.
 */
#include "game/Boss/BossUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Boss/Boss.h"
#include "game/Kit/WorldAnchoredBar.h"

namespace {
// A copy of the template label beside it: its box and its look, with nothing running on it.
engine::Text* CopyLabel(const engine::Text& original) {
    engine::GameObject* go =
        engine::GameObject::Create(original.gameObject()->name + "(Clone)", original.transform().parent());
    // The copy has the same parent as the template, so the same anchors and offsets put it in the
    // same place. The text itself is left for the caller to set.
    auto* box = go->AddComponent<engine::RectTransform>();
    if (const engine::RectTransform* from = original.rectTransform()) {
        box->anchorMin = from->anchorMin;
        box->anchorMax = from->anchorMax;
        box->pivot = from->pivot;
        box->anchoredPosition = from->anchoredPosition;
        box->sizeDelta = from->sizeDelta;
    }
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = original.fontSize;
    text->bold = original.bold;
    text->alignment = original.alignment;
    text->wrap = original.wrap;
    text->outline = original.outline;
    text->outlineColor = original.outlineColor;
    text->color = original.color;
    return text;
}
}  // namespace

void BossUI::SetCanvas(engine::GameObject* canvas) {
    canvas_ = canvas ? canvas->weak() : std::weak_ptr<engine::GameObject>();
    // The canvas may arrive after OnEnable has already run, so its visibility is set from the
    // current state here as well.
    WorldAnchoredBar::SetShown(canvas_, isActiveAndEnabled());
}

void BossUI::Awake() {
    cam = engine::Camera::main();
    boss = gameObject()->GetComponentInParent<Boss>();
    // Only the template is hidden; copies are new objects and don't take over its inactive state.
    if (damageTextPrefab) damageTextPrefab->gameObject()->SetActive(false);
}

void BossUI::Start() {
    if (healthBarFill) healthBarFill->SetFillAmount(1);
    if (healthBarFillBack) healthBarFillBack->SetFillAmount(1);
    UpdateHpText();
    if (boss) subscriptions_.Add(boss->OnGetDamage, [this](BigNumber damage) { OnGetDamage(damage); });
}

void BossUI::Update() {
    WorldAnchoredBar::Place(healthBar, hpBarAnchorPoint, cam);
}

void BossUI::OnEnable() {
    WorldAnchoredBar::SetShown(canvas_, true);
}

void BossUI::OnDisable() {
    WorldAnchoredBar::SetShown(canvas_, false);
}

void BossUI::OnDestroy() {
    subscriptions_.Clear();
    backFill_.Kill();
    // Has to come before the list is cleared: a rise tween finishing later would erase through an
    // iterator that is no longer valid.
    engine::Tween::KillAll(gameObject());
    damageTexts.clear();
    WorldAnchoredBar::Release(canvas_);
}

void BossUI::OnGetDamage(BigNumber damage) {
    UpdateBar(boss ? boss->NormalizedHp() : 0.0f, damage);
}

void BossUI::UpdateBar(float normalizedHp, BigNumber damage) {
    if (healthBarFill) healthBarFill->SetFillAmount(normalizedHp);
    // Two tweens on the same fill would pull it to different values. The new one sets off from
    // wherever the old one stopped: a strike taking a full bar to 0.8 drops the front at once,
    // while the back glides from 1 to 0.8 in 0.3 s.
    backFill_.Kill();
    if (engine::Image* back = healthBarFillBack)
        backFill_ = engine::Tween::To([back] { return back->fillAmount(); },
                                      [back](float v) { back->SetFillAmount(v); }, normalizedHp, 0.3f)
                        .SetEase(engine::Ease::outCirc)
                        .SetLink(gameObject());
    UpdateHpText();
    ShowDamageText(damage);
}

void BossUI::UpdateHpText() {
    if (!boss || !hpText) return;
    hpText->text = boss->currentHp.ToString("F0") + "/" + boss->hp.ToString("F0");
}

void BossUI::ShowDamageText(BigNumber damage) {
    if (!damageTextPrefab) return;
    engine::Text* label = CopyLabel(*damageTextPrefab);
    label->text = damage.ToString("F0");
    engine::RectTransform* box = label->rectTransform();
    box->anchoredPosition.y = -150;
    damageTexts.push_back(label);
    // List iterators stay valid while other labels come and go, so each label can remove exactly
    // its own entry when its rise ends.
    auto it = std::prev(damageTexts.end());
    // Bound to this component: the copies go with the boss, and the tweens with them.
    engine::Tween::To([label] { return label->color.a; }, [label](float a) { label->color.a = a; }, 0, 0.3f)
        .SetDelay(0.5f)
        .SetLink(gameObject());
    // The rise from -150 to -50 takes 1 s and overshoots before settling. The fade is over after
    // 0.5 + 0.3 = 0.8 s, so the label is already invisible when it is destroyed.
    engine::Tween::To([box] { return box->anchoredPosition.y; },
                      [box](float y) { box->anchoredPosition.y = y; }, -50, 1)
        .SetEase(engine::Ease::outBack, 5)
        .SetLink(gameObject())
        .OnComplete([this, it, label] {
            damageTexts.erase(it);
            engine::GameObject::Destroy(label->gameObject());
        });
}
