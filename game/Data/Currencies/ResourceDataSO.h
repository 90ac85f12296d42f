#pragma once
// A counted resource such as gold, experience or gems.
#include <string>

#include "engine/assets/SpriteRef.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/SDictionary.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class PlayerData;
class PlayerStatDataSO;

class ResourceDataSO : public SavableScriptableObject {
public:
    engine::SpriteRef icon;
    // Amount threshold → pile sprite, thresholds ascending.
    SDictionary<int, engine::SpriteRef> multipleIcon;
    std::string resourceName;
    PlayerStatDataSO* acquisitionStat = nullptr;  // multiplies every reward of this resource, or none

    void Read(engine::AssetReader& r) override;

    // The reward after the acquisition stat, for the record `playerData`.
    BigNumber MultipliedRewardValue(BigNumber value, const PlayerData* playerData) const;
    SaveScriptable<ResourceDataSO> GetSave() const {
        return SavableScriptableObject::GetSave<ResourceDataSO>();
    }
    // The sprite of the last entry whose threshold is at most `amount`, or the first entry's
    // when `amount` is below them all; none when the map is empty.
    engine::SpriteRef MultipleIcon(int amount) const;
};
