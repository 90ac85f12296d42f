#pragma once
// One summoning beam: a rippling line from the attacking hand to the point being pulled,
// fading in over a second after each start, three times as wide on a super summon, with a
// particle effect at each end.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/Kit/Prefab.h"

namespace engine {
class LineRenderer;
class Material;
class ParticleSystem;
class Texture;
}  // namespace engine

class BeamVfx : public engine::Component {
public:
    static constexpr int pointCount = 50;

    engine::LineRenderer* beamLine = nullptr;
    std::shared_ptr<engine::Texture> beamTexture;
    std::shared_ptr<engine::Material> beamMaterial;
    Prefab::Builder beamStartPrefab;
    Prefab::Builder beamEndPrefab;
    engine::ParticleSystem* beamStartParticle = nullptr;
    engine::ParticleSystem* beamEndParticle = nullptr;
    engine::ParticleSystem* beamStartOffshot = nullptr;
    float scrollSpeed = 10;
    float lineWidth = 0.7f;
    float startScale = 0.3f;
    float hitScale = 0.25f;
    float activeTimer = 0;

    void Awake() override;

    void OnSummonStart();
    void OnSummonEnd();
    void UpdateParticle(engine::Vector2 endPos, bool isSuperSummon);
    // Where the beam starts: the hand that attacked last.
    static engine::Vector2 StartPos();

private:
    static const std::array<float, pointCount>& Waves();
};
