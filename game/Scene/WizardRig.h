#pragma once
// The wizard's presentation, built in code on the player object: the skeleton with its
// renderer, the hands that follow the hand bones, the aim targets that drive the aim bones,
// the animations and the effects; and the beam templates, one per grade of fishing rod.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GradeDataSO;
class PlayerAnimations;
class PlayerVfx;
class PrefabRegistry;

class WizardRig {
public:
    struct Parts {
        PlayerAnimations* animations = nullptr;
        PlayerVfx* vfx = nullptr;
    };

    // Call after the PlayerController is on `wizard`. `magicZoneParent` holds the circle
    // under the objects (the play field); null puts it at the scene root.
    static Parts Build(engine::GameObject* wizard, engine::Transform* magicZoneParent = nullptr);
    // Registers "Beam_<grade>" for every fishing rod of the configuration (and the six
    // standard grades when there is none).
    static void RegisterBeams(PrefabRegistry& prefabs);
    static engine::GameObject* BuildBeam(engine::Transform* parent, const std::string& grade);
    // The colour a grade's beam and particles take, by grade name (case-insensitive).
    static engine::Color GradeColor(const std::string& grade);
};
