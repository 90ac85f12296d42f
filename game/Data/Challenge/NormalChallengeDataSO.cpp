/*
 * Reads the base challenge's fields first, then the summoning target.
 */
#include "game/Data/Challenge/NormalChallengeDataSO.h"

#include "game/Data/DesignFields.h"

void NormalChallengeDataSO::Read(engine::AssetReader& r) {
    ChallengeDataSO::Read(r);
    r.Field("targetToReach", targetToReach);
}
