#pragma once
// The screen layer a tutorial phase shows: optional dimming that fades in, a text box and a
// pulsing hand placed absolutely or beside the target, and the target lifted above it all.
// Lives on the overlay's root, which carries a canvas.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class TutorialPhaseSO;

class TutorialUI_Base : public engine::Component {
public:
    static constexpr float backgroundFadeDuration = 0.3f;

    // Holds text box and hand; hidden until the phase's delay has passed.
    engine::GameObject* container = nullptr;
    // Carries the dimming image.
    engine::GameObject* background = nullptr;
    // A text label sits on it or below it.
    engine::RectTransform* tutorialText = nullptr;
    // The dimming alpha as designed, taken at Setup.
    float backgroundAlpha = 0;

    // Once, right after the overlay was created.
    void Setup(TutorialPhaseSO* tutorialPhase);

    TutorialPhaseSO* phase() const { return tutorialPhase; }
    engine::RectTransform* hand() const { return tutorialHand; }
    void SetHand(engine::RectTransform* hand) { tutorialHand = hand; }

protected:
    engine::RectTransform* tutorialHand = nullptr;
    TutorialPhaseSO* tutorialPhase = nullptr;

    virtual engine::Routine ShowUI_CO();
};
