#pragma once
// What the save record keeps for each design asset it names. The record holds these and only
// refers to the assets, so it needs none of their headers; each asset names its entry as a
// member (EnemyDataSO::EnemySaveData, ...), the name the save file gives the type.
#include <cstdint>

// Kept per unlocked object.
class EnemySaveData {
public:
    std::int32_t challengeLevel = 0;  // the rung of the challenge ladder faced next

    explicit EnemySaveData(std::int32_t challengeLevel = 0) : challengeLevel(challengeLevel) {}
    bool operator==(const EnemySaveData&) const = default;
};

enum class EquippableCategory : std::int32_t { fishingRod = 0, costume = 1, relic = 2 };

// Kept per owned equippable.
class EquippableSaveData {
public:
    std::int32_t amount = 0;  // copies owned

    bool operator==(const EquippableSaveData&) const = default;
};

// Kept per gift taken.
class FreeGiftSaveData {
public:
    std::int32_t timer_seconds = 0;  // left on the gift's timer; 0 when run out

    bool operator==(const FreeGiftSaveData&) const = default;
};

// Kept per mission.
class MissionSaveData {
public:
    std::int32_t currentValue = 0;
    std::int32_t claimedValue = 0;  // rewards have been claimed up to here

    bool operator==(const MissionSaveData&) const = default;
};

// Kept per box; all zero for a new box.
class RandomBoxSaveData {
public:
    std::int32_t experience = 0;  // boxes opened toward the next box level
    std::int32_t level = 0;
    std::int32_t freeTimer_seconds = 0;  // until the free option can be used again
    bool firstFreeBoxOpened = false;

    bool operator==(const RandomBoxSaveData&) const = default;
};
