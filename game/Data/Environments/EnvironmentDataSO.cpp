/*
 * Reads a background's colour and sprite, neither of which is optional.
 */
#include "game/Data/Environments/EnvironmentDataSO.h"

#include "game/Data/DesignFields.h"

void EnvironmentDataSO::Read(engine::AssetReader& r) {
    r.Field("backgroundColor", backgroundColor);
    r.Field("environmentSprite", environmentSprite);
}
