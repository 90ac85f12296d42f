#pragma once
// What a creature needs from the match that placed it, and what it tells the match. The match
// flow implements it, so a creature reaches no manager above it.
#include <string>

#include "game/Utility/LiveInstance.h"

namespace engine {
class Transform;
}

class Boss;
class Creature;

// Live() is the running match; null when none runs (a creature then only plays its own part).
class CreatureMatch : public LiveInstance<CreatureMatch> {
public:
    virtual bool BossFight() const = 0;
    // The next of the boss's attack points, in turn; null when the boss has none.
    virtual engine::Transform* AttackPoint() = 0;
    virtual Boss* CurrentBoss() const = 0;
    // The object placed to be summoned now; null between two, and in the moment one is made.
    virtual Creature* CurrentCreature() const = 0;
    // Template name of the particle placed on a creature when it is hit; empty for none.
    virtual const std::string& HitParticle() const = 0;
    // Where a summoned creature lands: the wizard's ground, or `fallback` without a wizard.
    virtual float GroundY(float fallback) const = 0;

    // The creature is whole: the match pays its reward and places the next object.
    virtual void SummoningCompleted(Creature* creature) = 0;
    virtual void CreatureDestroyed(Creature* creature) = 0;

protected:
    ~CreatureMatch() = default;
};
