#pragma once
// Placeholder look of the play field, painted by code: sky and ground, the wizard, the
// current object rebuilding itself as power flows in, the beam while summoning, and a
// simple HUD with the object's name and bar and the stamina bar. Reads the game's state;
// changes none of it.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Image;
class LineRenderer;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

class Creature;

class SceneVisuals : public engine::Component {
public:
    // Draw order of the world pieces.
    static constexpr int groundOrder = -100;
    static constexpr int wizardOrder = 10;
    static constexpr int beamOrder = 50;

    engine::Camera* worldCamera = nullptr;
    engine::LineRenderer* beam = nullptr;
    engine::ParticleSystem* beamSparks = nullptr;
    engine::Image* hpBarFill = nullptr;
    engine::Text* objectNameText = nullptr;
    engine::Text* hpText = nullptr;
    engine::Image* staminaBarFill = nullptr;
    engine::Text* staminaText = nullptr;

    void Awake() override;
    void LateUpdate() override;

    // Gives a creature its placeholder pictures (once; later calls do nothing).
    static void Dress(Creature& creature);

private:
    void BuildWorld();
    void BuildHud();
    void UpdateCreatures();
    void UpdateBeam();
    void UpdateHud();
};
