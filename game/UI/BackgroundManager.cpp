#include "game/UI/BackgroundManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void BackgroundManager::Awake() {
    canvasRect = gameObject()->GetComponent<engine::RectTransform>();
    if (background) backgroundOriginalWidth = background->size().x * background->transform().localScale.x;
    if (canvasRect) canvasWidth = canvasRect->size().x;
    // A canvas laid out before the manager exists would never change width again, and a
    // wide screen would keep a background narrower than itself.
    if (canvasRect && background) Resize();
}

void BackgroundManager::Update() {
    if (!canvasRect || !background) return;
    const float width = canvasRect->size().x;
    if (width == canvasWidth) return;
    canvasWidth = width;
    Resize();
}

void BackgroundManager::Resize() {
    const float scale = background->transform().localScale.x;
    if (scale == 0) return;
    background->SetSize({std::max(canvasWidth, backgroundOriginalWidth) / scale, background->size().y});
}
