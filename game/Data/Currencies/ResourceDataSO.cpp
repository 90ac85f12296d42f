/*
 * Loads a resource, scales its rewards by its stat and picks a pile sprite by amount.
 */
#include "game/Data/Currencies/ResourceDataSO.h"

#include "game/Data/DesignFields.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"

void ResourceDataSO::Read(engine::AssetReader& r) {
    r.Field("icon", icon);
    r.Field("multipleIcon", multipleIcon);
    r.Field("resourceName", resourceName);
    r.Ref("acquisitionStat", acquisitionStat);
}

BigNumber ResourceDataSO::MultipliedRewardValue(BigNumber value, const PlayerData* playerData) const {
    if (!acquisitionStat) return value;
    return value * acquisitionStat->GetStatValue(0, playerData);
}

engine::SpriteRef ResourceDataSO::MultipleIcon(int amount) const {
    if (multipleIcon.empty()) return {};
    engine::SpriteRef sprite = multipleIcon.begin()->second;
    // Stopping early relies on ascending thresholds, which CheckResource tests. With 10, 100 and
    // 1000, an amount of 250 stops at 1000 and keeps the sprite of 100.
    for (const auto& [threshold, pile] : multipleIcon) {
        if (threshold > amount) break;
        sprite = pile;
    }
    return sprite;
}
