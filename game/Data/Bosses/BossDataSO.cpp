/*
 * Loads a boss's fields from its design file; the prefab stays a plain name.
 */
#include "game/Data/Bosses/BossDataSO.h"

#include "game/Data/DesignFields.h"

void BossDataSO::Read(engine::AssetReader& r) {
    r.Field("bossName", bossName);
    r.Field("bossPrefab", bossPrefab);
    r.Field("bossImage", bossImage);
}
