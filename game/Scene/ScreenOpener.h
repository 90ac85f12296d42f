#pragma once
// Opens one popup by its screen name before the first frame's work, for screenshots and
// reviews of a single screen.
#include <string>

#include "engine/core/Component.h"

class ScreenOpener : public engine::Component {
public:
    std::string screen;

    void Start() override;
};
