#pragma once
// Plays headless runs: holds the primary pointer on the play field while the wizard can
// summon, lifts it when he is exhausted or idle (a new summon needs a new press), and
// presses again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class AutoPlayer : public engine::Component {
public:
    // Somewhere on the play field of a portrait screen.
    engine::Vector2 pointerPosition{540, 960};
    bool pointerHeld = false;

    void Update() override;
};
