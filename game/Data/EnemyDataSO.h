#pragma once
// An enemy object of the unlock sequence.
#include <cstdint>

#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class EnemyDataSO : public SavableScriptableObject {
public:
    // Kept per unlocked object in the save record.
    class EnemySaveData {
    public:
        std::int32_t challengeLevel = 0;  // the rung of the challenge ladder faced next

        explicit EnemySaveData(std::int32_t challengeLevel = 0) : challengeLevel(challengeLevel) {}
        bool operator==(const EnemySaveData&) const = default;
    };
};
