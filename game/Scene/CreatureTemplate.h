#pragma once
// The creature template: the object layout a creature expects (its rig, pictures, shadow,
// striking point, recomposition holder, attack bar). Each object's template is this one
// with the object's own rig; without an object it is the plain one.
#include "engine/core/GameObject.h"
#include "game/Kit/PrefabRegistry.h"

class EnemyDataSO;

class CreatureTemplate {
public:
    static constexpr const char* name = PrefabRegistry::plainCreature;

    static engine::GameObject* Build(engine::Transform* parent) { return BuildFor(parent, nullptr); }
    static engine::GameObject* BuildFor(engine::Transform* parent, const EnemyDataSO* object);
};
