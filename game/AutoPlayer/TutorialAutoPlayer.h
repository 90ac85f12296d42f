#pragma once
// Follows the tutorial in headless runs: taps what the current phase asks for (continue,
// the upgrades tab, the stat, the popup's close button, the challenge buttons) with the
// primary pointer, answers a challenge's result popup, and leaves the holding to the
// AutoPlayer otherwise.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class ChallengeUI;
class GenericPopup;

class TutorialAutoPlayer : public engine::Component {
public:
    // After the AutoPlayer, so a tap replaces its hold for the frame.
    static constexpr int executionOrder = 10;
    // Frames to wait after a tap, so the screen can answer before the next one.
    static constexpr int settleFrames = 6;

    int taps = 0;

    void Start() override;
    void Update() override;

private:
    GenericPopup* OpenPopup() const;
    engine::GameObject* ResultButton() const;

    // The object to tap now, or null.
    engine::GameObject* WantedTap() const;
    void Press(engine::Vector2 position, bool down);

    enum class TapStep { none, press, release };

    engine::Vector2 tapPosition_;
    TapStep step_ = TapStep::none;
    int settle_ = 0;
    std::vector<GenericPopup*> popups_;
    ChallengeUI* challengeUi_ = nullptr;
};
