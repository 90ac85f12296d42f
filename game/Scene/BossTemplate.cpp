#include "game/Scene/BossTemplate.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Boss/Boss.h"
#include "game/Boss/BossUI.h"
#include "game/Kit/UIFactory.h"
#include "game/Scene/CreatureRig.h"

engine::GameObject* BossTemplate::BuildWith(engine::Transform* parent, const std::string& picture) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->SetActive(false);
    engine::GameObject* graphics = engine::GameObject::Create("Graphics", &root->transform());
    CreatureRig::Build(&graphics->transform(), picture.empty() ? std::string(name) : picture, picture,
                       CreatureRig::bossSize, 0);
    // Where a creature's striking point lands: before the boss's front, between it and the
    // object on the pedestal, each a step nearer the viewer than the one before (later points
    // draw in front), so creatures side by side stay apart.
    engine::GameObject* points = engine::GameObject::Create("AttackPoints", &root->transform());
    const engine::Vector3 offsets[] = {{-1.8f, 0.75f, 0}, {-2.1f, 0.5f, 0}, {-1.5f, 0.25f, 0}};
    for (const engine::Vector3& offset : offsets)
        engine::GameObject::Create("AttackPoint", &points->transform())->transform().localPosition = offset;
    Boss* boss = root->AddComponent<Boss>();
    boss->SetupRefs(&graphics->transform(), &points->transform());
    // The fight's wider view keeps the ground where the field shows it between fights (the
    // creature's view: half-height 8.5 at height 0), so the wizard and the coins stay above the
    // HUD's bars and their labels.
    constexpr float kFieldCameraSize = 8.5f;
    const float ground = parent ? parent->position().y : 0;
    boss->cameraYPos = ground * (1 - boss->cameraSize / kFieldCameraSize);
    // The fight is framed for this width: wizard, the object on its pedestal, the creatures
    // striking and the boss side by side across a portrait screen.
    boss->spawnDistanceFromPlayer = 6.8f;

    engine::GameObject* anchor = engine::GameObject::Create("HpBarAnchor", &root->transform());
    // Over the boss's head, high enough to clear the HUD's side buttons.
    anchor->transform().localPosition = {0, CreatureRig::bossSize + 0.5f, 0};
    BossUI* ui = engine::GameObject::Create("BossUI", &root->transform())->AddComponent<BossUI>();
    const engine::Color back{1, 0.85f, 0.5f, 1};
    const CreatureRig::Bar bar =
        CreatureRig::BuildBar("BossHealthBar", {360, 52}, {0.9f, 0.22f, 0.25f, 1}, &back);
    ui->healthBar = bar.bar;
    ui->healthBarFill = bar.fill;
    ui->healthBarFillBack = bar.back;
    ui->hpText = UIFactory::Label("HpText", &bar.bar->transform(), {0.5f, 0.5f}, {360, 52}, {}, "", 34);
    // The numbers rise from just over the bar (their y runs from -150 to -50 in this box).
    engine::RectTransform* numbers =
        UIFactory::Box("DamageTexts", &bar.bar->transform(), {0.5f, 1}, {400, 90}, {0, 200});
    ui->damageTextPrefab = UIFactory::Label("DamageText", &numbers->transform(), {0.5f, 0.5f}, {400, 90}, {},
                                            "", 64, {1, 0.86f, 0.3f, 1});
    ui->hpBarAnchorPoint = &anchor->transform();
    ui->SetCanvas(bar.canvas->gameObject());
    root->SetActive(true);
    return root;
}
