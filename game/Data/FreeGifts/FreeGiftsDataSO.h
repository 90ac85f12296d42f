#pragma once
// A timed free gift.
#include <cstdint>

#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class FreeGiftsDataSO : public SavableScriptableObject {
public:
    // Kept per gift taken in the save record.
    class FreeGiftSaveData {
    public:
        std::int32_t timer_seconds = 0;  // left on the gift's timer; 0 when run out

        bool operator==(const FreeGiftSaveData&) const = default;
    };
};
