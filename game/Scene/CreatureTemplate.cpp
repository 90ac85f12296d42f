/*
 * Assembles a creature as an inactive object tree, connects its components and switches it on at
 * the end. The Creature component gets the graphics and striking point, while CreatureUI gets a
 * bar that lives on a canvas outside the tree and an anchor inside it to follow.
 */
#include "game/Scene/CreatureTemplate.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/Creature/Creature.h"
#include "game/Creature/CreatureRecompose.h"
#include "game/Creature/CreatureUI.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Scene/CreatureRig.h"

// A null `object` is allowed: the rig then takes the template's own name and an empty picture
// name.
engine::GameObject* CreatureTemplate::BuildFor(engine::Transform* parent, const EnemyDataSO* object) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    // Inactive while it is put together, so the creature wakes with its references set.
    root->SetActive(false);
    engine::GameObject* graphics = engine::GameObject::Create("Graphics", &root->transform());
    engine::GameObject* full = engine::GameObject::Create("Full", &graphics->transform());
    // Without an object the rig has no picture yet; the placeholder look gives it one.
    CreatureRig::Build(&full->transform(), object ? object->enemyPrefab : std::string(name),
                       object ? object->enemyImage.name : std::string(), CreatureRig::objectSize, 1);
    // This holder and the ones below are not passed to SetupRefs, so they can be reached just
    // through the tree. Keep their names and nesting when changing the layout.
    engine::GameObject::Create("Picture", &graphics->transform());
    engine::GameObject* recompose = engine::GameObject::Create("Recompose", &graphics->transform());
    engine::GameObject::Create("Fragments", &recompose->transform());
    recompose->AddComponent<CreatureRecompose>();
    engine::GameObject::Create("Shadow", &graphics->transform());
    engine::GameObject* attackPoint = engine::GameObject::Create("AttackPoint", &root->transform());
    attackPoint->transform().localPosition = {0.5f, 0.5f, 0};

    // Sorts the creature's renderers as one unit, so the parts of two overlapping creatures do not
    // interleave.
    root->AddComponent<engine::SortingGroup>();
    Creature* creature = root->AddComponent<Creature>();
    creature->SetupRefs(&graphics->transform(), &attackPoint->transform());
    creature->spawnDistanceFromPlayer[MatchMode::normal] = 3.5f;
    creature->spawnDistanceFromPlayer[MatchMode::bossFight] = 2.5f;

    engine::GameObject* barHolder = engine::GameObject::Create("AttackBar", &root->transform());
    engine::GameObject* anchor = engine::GameObject::Create("BarAnchor", &root->transform());
    // The rig's picture reaches from 0 to 2 above the root, so the anchor at 2.2 keeps the bar
    // just clear of it.
    anchor->transform().localPosition = {0, CreatureRig::objectSize + 0.2f, 0};
    CreatureUI* ui = barHolder->AddComponent<CreatureUI>();
    // No back colour is passed, so this bar has no trailing fill and there is nothing to assign
    // for one.
    const CreatureRig::Bar bar = CreatureRig::BuildBar("CreatureBar", {150, 24}, {0.35f, 0.85f, 0.4f, 1});
    ui->healthBar = bar.bar;
    ui->healthBarFill = bar.fill;
    ui->hpBarAnchorPoint = &anchor->transform();
    ui->SetCanvas(bar.canvas->gameObject());

    root->SetActive(true);
    return root;
}
