#pragma once
#include <cstdint>

// The interface parts that GameDesignSO.uiActiveState switches on or off.
enum class UIType : std::int32_t {
    tabBar = 0,
    topBar = 1,
    staminaBar = 2,
    hpBar = 3,
    sideButtons = 4,
    videoText = 5,
    videoTextBar = 6,
    upgradesButton = 7,
    feverBar = 8,
    adsTimerBar = 9,
};
