#pragma once
// The boss template: a boss with its rig, its attack points in front of it and its health
// bar. Each boss's template is this one with the boss's own picture.
#include <string>

#include "engine/core/GameObject.h"
#include "game/Kit/PrefabRegistry.h"

class BossTemplate {
public:
    static constexpr const char* name = PrefabRegistry::plainBoss;

    static engine::GameObject* Build(engine::Transform* parent) { return BuildWith(parent, std::string()); }
    // `picture` names the boss's texture.
    static engine::GameObject* BuildWith(engine::Transform* parent, const std::string& picture);
};
