#pragma once
// An item the wizard wears, one per category.
#include <cstdint>

#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class EquippableDataSO : public SavableScriptableObject {
public:
    enum class EquippableCategory : std::int32_t { fishingRod = 0, costume = 1, relic = 2 };

    // Kept per owned equippable in the save record.
    class EquippableSaveData {
    public:
        std::int32_t amount = 0;  // copies owned

        bool operator==(const EquippableSaveData&) const = default;
    };
};
