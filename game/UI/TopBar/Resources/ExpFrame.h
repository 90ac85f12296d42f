#pragma once
// The experience frame: the player level and the progress towards the next. Being the frame
// of a resource in the resources manager's table is what makes that resource the experience.
#include "game/UI/TopBar/Resources/ResourceFrame.h"

class ExpFrame : public ResourceFrame {
public:
    // `startLevel` is the level before the experience was added.
    virtual void AnimateExpResourcesToCounter(BigNumber currentAmount, BigNumber amountToAdd, int startLevel,
                                              std::optional<engine::Vector3> spawnPos = std::nullopt,
                                              bool screenSpacePos = true,
                                              std::function<void()> OnComplete = nullptr) = 0;
};
