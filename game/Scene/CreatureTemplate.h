#pragma once
// The plain creature template: the object layout a creature expects (pictures, shadow,
// striking point, recomposition holder, attack bar), used for objects without a template of
// their own.
#include "engine/core/GameObject.h"

class CreatureTemplate {
public:
    static constexpr const char* name = "Creature";

    static engine::GameObject* Build(engine::Transform* parent);
};
