#pragma once
// The back key (Escape on a desktop) closes the topmost open popup, as its close button
// would; with no popup open, or while something covers that button (a tutorial overlay
// asking for another tap, the ad screen), it does nothing.
#include <vector>

#include "engine/core/Component.h"

class GenericPopup;

class BackKey : public engine::Component {
public:
    void Start() override;
    void Update() override;

    // What a press closes now: the open popup with a close button on the highest canvas.
    GenericPopup* Target() const;

private:
    std::vector<GenericPopup*> popups_;
};
