/*
 * Places a bar's box over a point in the world and guards its weakly held canvas.
 */
#include "game/Kit/WorldAnchoredBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void WorldAnchoredBar::Place(engine::RectTransform* box, const engine::Transform* anchor,
                             const engine::Camera* cam) {
    if (!box || !anchor || !cam) return;
    engine::Canvas* canvas = box->gameObject()->GetComponentInParent<engine::Canvas>();
    // Canvas units are screen pixels divided by the scale factor: at 1.5, pixel (960, 540) becomes
    // (640, 360).
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const engine::Vector3 screen = cam->WorldToScreenPoint(anchor->position());
    box->anchoredPosition = {screen.x / scale, screen.y / scale};
}

void WorldAnchoredBar::SetShown(const std::weak_ptr<engine::GameObject>& canvas, bool shown) {
    // A locked object may already be marked destroyed, so both are checked.
    if (auto go = canvas.lock(); go && !go->isDestroyed()) go->SetActive(shown);
}

void WorldAnchoredBar::Release(std::weak_ptr<engine::GameObject>& canvas) {
    if (auto go = canvas.lock(); go && !go->isDestroyed()) engine::GameObject::Destroy(go.get());
    // Emptied in either case, so a second Release does nothing.
    canvas.reset();
}
