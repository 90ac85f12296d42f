/*
 * Runs the stored builder, or yields null when none is set.
 */
#include "game/Kit/Prefab.h"

engine::GameObject* Prefab::Instantiate(engine::Transform* parent) const {
    return builder ? builder(parent) : nullptr;
}
