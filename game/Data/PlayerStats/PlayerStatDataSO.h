#pragma once
// A player stat: base value, upgrade increment, upgrade price. Skeleton for now: its fields,
// their reading and its operations belong to the player stats work.
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class PlayerData;

class PlayerStatDataSO : public SavableScriptableObject {
public:
    SaveScriptable<PlayerStatDataSO> GetSave() const { return SavableScriptableObject::GetSave<PlayerStatDataSO>(); }

    // TODO(player stats): the value at the current level and its multipliers. Until then a
    // neutral factor, so rewards multiplied by an acquisition stat stay unchanged.
    virtual BigNumber GetStatValue(int statLevelOffset = 0, PlayerData* playerData = nullptr) const {
        (void)statLevelOffset;
        (void)playerData;
        return BigNumber(1);
    }
};
