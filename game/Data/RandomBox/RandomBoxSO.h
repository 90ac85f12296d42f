#pragma once
// A random box that draws equippables of one category.
#include <cstdint>

#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class RandomBoxSO : public SavableScriptableObject {
public:
    // Kept per box in the save record; all zero for a new box.
    class SaveData {
    public:
        std::int32_t experience = 0;  // boxes opened toward the next box level
        std::int32_t level = 0;
        std::int32_t freeTimer_seconds = 0;  // until the free option can be used again
        bool firstFreeBoxOpened = false;

        bool operator==(const SaveData&) const = default;
    };
};
