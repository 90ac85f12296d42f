/*
 * Answers how an interface element is drawn and hit: its colour after group fading, the mask area
 * it is clipped to, and whether a point falls on it. The answers come from fresh walks up the
 * parents, so reparenting takes effect at the next call. Awake adds the RectTransform that the hit
 * test needs.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    // The search does not stop at the first canvas; the last one found is the topmost.
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

Color Graphic::DrawColor() const {
    Color c = color * stateTint;
    c.a *= CanvasGroup::AlphaOf(gameObject());
    return c;
}

bool Graphic::ClipRect(Rect& clip) const {
    bool any = false;
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (!t->gameObject()->GetComponent<RectMask2D>()) continue;
        auto* r = t->gameObject()->GetComponent<RectTransform>();
        if (!r) continue;
        Rect m = r->WorldRect();
        if (!any) {
            clip = m;
            any = true;
        } else {
            clip = clip.Intersect(m);
        }
    }
    return any;
}

bool Graphic::Raycast(Vector2 p) const {
    RectTransform* r = rectTransform();
    if (!r || !r->WorldRect().Contains(p)) return false;
    Rect clip;
    // ClipRect fills clip only when it returns true, so clip is not read otherwise.
    return !ClipRect(clip) || clip.Contains(p);
}

}  // namespace engine
