#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Sizes its own box to what the layout group on the same object asks for (a scroll
// list's content grows with its cells).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { unconstrained, preferredSize };
    FitMode horizontalFit = FitMode::unconstrained;
    FitMode verticalFit = FitMode::unconstrained;

    ContentSizeFitter();
    ~ContentSizeFitter() override;

    void SetLayout();

    // Every fitter alive: the layout pass visits these instead of the whole interface.
    static const std::vector<ContentSizeFitter*>& Alive();
};

}  // namespace engine
