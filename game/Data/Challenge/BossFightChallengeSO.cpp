/*
 * Reads the shared challenge fields through the base class, then the boss's three numbers.
 */
#include "game/Data/Challenge/BossFightChallengeSO.h"

#include "game/Data/DesignFields.h"

void BossFightChallengeSO::Read(engine::AssetReader& r) {
    ChallengeDataSO::Read(r);
    r.Field("creatureAttack", creatureAttack);
    r.Field("bossHp", bossHp);
    r.Field("valuesScaleFactor", valuesScaleFactor);
}
