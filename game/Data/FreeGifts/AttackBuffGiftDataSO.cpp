/*
 * Reads the three buff factors, called by FreeGiftsDataSO::Read after the shared gift fields.
 */
#include "game/Data/FreeGifts/AttackBuffGiftDataSO.h"

void AttackBuffGiftDataSO::ReadOwn(engine::AssetReader& r) {
    r.Field("pullPowerMultiplier", pullPowerMultiplier);
    r.Field("staminaMultiplier", staminaMultiplier);
    r.Field("staminaRecoveryMultiplier", staminaRecoveryMultiplier);
}
