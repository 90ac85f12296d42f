#pragma once
// An endless, repeatable goal; one asset per mission type.
#include <cstdint>

#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class MissionDataSO : public SavableScriptableObject {
public:
    enum class MissionType : std::int32_t {
        playerLevel = 0,
        objectChallenge = 1,
        monsterEvolution = 2,
        objectsDestroy = 3,
        randomBoxOpen = 4,
        watchAds = 5,
        playtime = 6,
    };

    // Kept per mission in the save record.
    class MissionSaveData {
    public:
        std::int32_t currentValue = 0;
        std::int32_t claimedValue = 0;  // rewards have been claimed up to here

        bool operator==(const MissionSaveData&) const = default;
    };
};
