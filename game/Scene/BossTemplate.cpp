#include "game/Scene/BossTemplate.h"

#include "game/Boss/Boss.h"
#include "game/Boss/BossUI.h"

engine::GameObject* BossTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->SetActive(false);
    engine::GameObject* graphics = engine::GameObject::Create("Graphics", &root->transform());
    engine::GameObject* points = engine::GameObject::Create("AttackPoints", &root->transform());
    const engine::Vector3 offsets[] = {{-1.5f, 0, 0}, {-1.2f, 0.8f, 0}, {-1.8f, -0.6f, 0}};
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
    engine::GameObject* anchor = engine::GameObject::Create("HpBarAnchor", &root->transform());
    anchor->transform().localPosition = {0, 3, 0};
    BossUI* ui = engine::GameObject::Create("BossUI", &root->transform())->AddComponent<BossUI>();
    ui->healthBar = &engine::GameObject::Create("HealthBar", &ui->transform())->transform();
    ui->hpBarAnchorPoint = &anchor->transform();
    root->SetActive(true);
    return root;
}
