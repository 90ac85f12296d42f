#pragma once
// The wizard's effects: the equipped fishing rod's beam while summoning, the summoning
// particles of its grade, the magic circle under each new object, confetti and a compliment
// for every summoned creature, and in a boss fight a combo once enough creatures fight.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/Kit/Prefab.h"
#include "game/Utility/SDictionary.h"

class BeamVfx;
class Creature;
class GradeDataSO;

namespace engine {
class ParticleSystem;
}

class PlayerVfx : public engine::Component {
public:
    BeamVfx* currentBeam = nullptr;
    engine::Transform* magicZone = nullptr;
    SDictionary<GradeDataSO*, engine::GameObject*> summonParticles;
    engine::ParticleSystem* currentSummonParticle = nullptr;
    Prefab::Builder confettiParticle;
    std::vector<Prefab::Builder> complimentsPrefabs;
    Prefab::Builder comboParticle;
    std::int32_t summonedCreatures = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RefreshBeam();
    void RefreshBoltParticle();
    void OnCreatureSpawned(Creature* creature);
    void OnCreatureSummoned(Creature* creature);
    void OnSummonStart();
    void OnSummonEnd();
    engine::Routine SpawnConfettiParticle(Creature* summoned);
    engine::Routine SpawnCompliment();

    // The world point of a viewport point of the main camera (the origin without one).
    static engine::Vector2 ViewportToWorld(engine::Vector2 viewport);

private:
    engine::Subscriptions subscriptions_;
};
