#pragma once
// The plain boss template: a boss with its picture holder and three attack points in front
// of it, used for bosses without a template of their own.
#include "engine/core/GameObject.h"

class BossTemplate {
public:
    static constexpr const char* name = "Boss";

    static engine::GameObject* Build(engine::Transform* parent);
};
