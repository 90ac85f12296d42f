#pragma once
// What creatures announce to the rest of the match. Only Creature raises these; a listener such
// as the challenge, which counts summons, hears them without reaching the creature's class.
#include "engine/core/Event.h"
#include "game/Utility/BigNumber/BigNumber.h"

class Creature;

namespace engine {
class Transform;
}

class CreatureEvents {
public:
    static inline engine::OwnedEvent<Creature, Creature*> OnCreatureSpawned;
    // normalized summoning, power just added, the creature's transform
    static inline engine::OwnedEvent<Creature, float, BigNumber, engine::Transform*> OnCreatureSummoning;
    static inline engine::OwnedEvent<Creature, Creature*> OnCreatureSummoned;
};
