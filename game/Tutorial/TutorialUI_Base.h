#pragma once
// The screen layer a tutorial phase shows: optional dimming that fades in, a text box and a
// pulsing hand placed absolutely or beside the target, and the target lifted above it all.
// Lives on the overlay's root, which carries a canvas. Whatever the design positions, text box
// and hand stay inside the reference screen; a hint without dimming steps aside for popups.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class TutorialPhaseSO;

class TutorialUI_Base : public engine::Component {
public:
    static constexpr float backgroundFadeDuration = 0.3f;
    // Kept free at the screen's edges, in reference pixels.
    static constexpr float screenMargin = 24;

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

    void Update() override;

    // The reference screen in screen pixels, less `margin` reference pixels on every side.
    engine::Rect ScreenArea(float margin) const;

protected:
    engine::RectTransform* tutorialHand = nullptr;
    TutorialPhaseSO* tutorialPhase = nullptr;

    virtual engine::Routine ShowUI_CO();

private:
    // Popups live as long as the scene; found once when the contents first show.
    std::vector<std::weak_ptr<engine::GameObject>> popups_;
    bool contentsShown_ = false;

    bool PopupOpen() const;
};
