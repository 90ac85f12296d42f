#pragma once
// Keeps the background image at least as wide as the canvas: a wider screen stretches it,
// and it never becomes narrower than it was at creation.
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class BackgroundManager : public engine::Component {
public:
    engine::RectTransform* background = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    float canvasWidth = 0;
    float backgroundOriginalWidth = 0;

    void Awake() override;
    void Update() override;

private:
    void Resize();
};
