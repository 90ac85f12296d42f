#pragma once
// The experience frame: the player level and the progress towards the next. Being the frame
// of a resource in the resources manager's table is what makes that resource the experience.
#include "game/UI/TopBar/Resources/ResourceFrame.h"

namespace engine {
class Image;
}

class ExpFrame : public ResourceFrame {
public:
    engine::Image* fillBar = nullptr;

    // `startLevel` is the level before the experience was added. The level shown on arrival
    // is worked out here for display; the record was advanced when the experience was added.
    virtual void AnimateExpResourcesToCounter(BigNumber currentAmount, BigNumber amountToAdd, int startLevel,
                                              std::optional<engine::Vector3> spawnPos = std::nullopt,
                                              bool screenSpacePos = true,
                                              std::function<void()> OnComplete = nullptr);
    void RefreshText() override;

private:
    void RefreshExpText(int level, BigNumber experience);
};
