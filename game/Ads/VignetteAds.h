#pragma once
// A darkening vignette with a call-to-action button that rises in and then pulses, for the
// advertisement scenes. The interface draws `vignetteAlpha` and the button's position and
// scale; the timing lives here.
#include "engine/core/Component.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class GameObject;
}

class VignetteAds : public engine::Component {
public:
    engine::GameObject* vignette = nullptr;
    engine::GameObject* button = nullptr;
    float vignetteAlpha = 1;
    float buttonAnchoredY = 0;  // the button's vertical anchored position
    float buttonYPos = 0;       // resting position, taken at creation
    float buttonScale = 1;      // resting scale, taken at creation

    void Awake() override;
    void OnDestroy() override;

    void ShowVignette();
    void ButtonAnimation();

    engine::SequenceHandle showSequence, buttonSequence;
};
