#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn in an interface box; it takes pointer hits when `raycastTarget` is set.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Set by a button for its pressed or disabled look; multiplies `color`.
    Color stateTint = Color::white();

    void Awake() override;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the root canvas above
    // Colour as drawn: tint and the canvas groups' alpha applied.
    Color DrawColor() const;
    // The intersection of the RectMask2D boxes above, if any.
    bool ClipRect(Rect& clip) const;
    // The point (screen pixels) falls on this graphic, masks considered.
    virtual bool Raycast(Vector2 screenPoint) const;
};

}  // namespace engine
