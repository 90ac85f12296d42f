#pragma once
// The top-bar frame of one resource. Only what the resources manager calls is declared here;
// the frame itself (flying icons, punch, floating text) derives from or fills in this class.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/Utility/BigNumber/BigNumber.h"

class ResourceFrame : public engine::Component {
public:
    // `currentAmount` is the balance before the payment; the record already holds the sum.
    // `spawnPos` is a world position unless `screenSpacePos`; none means the screen centre.
    virtual void AnimateResourcesToCounter(BigNumber currentAmount, BigNumber amountToAdd,
                                           std::optional<engine::Vector3> spawnPos = std::nullopt,
                                           bool screenSpacePos = true, std::function<void()> OnComplete = nullptr) = 0;
    // Shows the saved state at once, without animation.
    virtual void RefreshText() = 0;
};
