#pragma once
// Opens one screen by its name before the first frame's work, for screenshots and reviews of
// a single screen: a popup, or the challenge screen in one of its states.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ScreenOpener : public engine::Component {
public:
    std::string screen;

    // The popups' names, then the upgrades popup and the challenge states.
    static const std::vector<std::string>& ScreenNames();

    void Start() override;
};
