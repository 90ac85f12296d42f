#include "game/Scene/CreatureTemplate.h"

#include "engine/render/Renderer.h"
#include "game/Creature/Creature.h"
#include "game/Creature/CreatureRecompose.h"
#include "game/Creature/CreatureUI.h"

engine::GameObject* CreatureTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    // Inactive while it is put together, so the creature wakes with its references set.
    root->SetActive(false);
    engine::GameObject* graphics = engine::GameObject::Create("Graphics", &root->transform());
    engine::GameObject::Create("Full", &graphics->transform());
    engine::GameObject::Create("Picture", &graphics->transform());
    engine::GameObject* recompose = engine::GameObject::Create("Recompose", &graphics->transform());
    engine::GameObject::Create("Fragments", &recompose->transform());
    recompose->AddComponent<CreatureRecompose>();
    engine::GameObject::Create("Shadow", &graphics->transform());
    engine::GameObject* attackPoint = engine::GameObject::Create("AttackPoint", &root->transform());
    attackPoint->transform().localPosition = {0.5f, 0.5f, 0};

    root->AddComponent<engine::SortingGroup>();
    Creature* creature = root->AddComponent<Creature>();
    creature->SetupRefs(&graphics->transform(), &attackPoint->transform());
    creature->spawnDistanceFromPlayer[MatchMode::normal] = 3.5f;
    creature->spawnDistanceFromPlayer[MatchMode::bossFight] = 2.5f;

    engine::GameObject* bar = engine::GameObject::Create("AttackBar", &root->transform());
    engine::GameObject* anchor = engine::GameObject::Create("BarAnchor", &root->transform());
    anchor->transform().localPosition = {0, 1.5f, 0};
    CreatureUI* ui = bar->AddComponent<CreatureUI>();
    ui->healthBar = &engine::GameObject::Create("Bar", &bar->transform())->transform();
    ui->hpBarAnchorPoint = &anchor->transform();

    root->SetActive(true);
    return root;
}
