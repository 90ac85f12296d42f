#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or a plain colour box without one) stretched over the element's box; a filled
// image shows only `fillAmount` of it; a sliced one keeps the sprite's border at its size.
class Image : public Graphic {
public:
    enum class Type { simple, filled, sliced };
    enum class FillMethod { horizontal, vertical };
    // For horizontal fills 0 grows from the left, 1 from the right; vertical: bottom, top.
    enum class OriginHorizontal { left = 0, right = 1 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::simple;
    FillMethod fillMethod = FillMethod::horizontal;
    int fillOrigin = 0;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

    // The part of the box that is drawn (screen pixels) and the matching fraction of the
    // sprite (u0, v0, u1, v1 with v down from the top of the sprite).
    struct Visible {
        Rect screen;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    Visible VisiblePart();
    // A sliced image in up to nine pieces (rows top to bottom), each a part of the box and of
    // the sprite; borders wider than the box shrink to fit. One piece unless sliced with a border.
    std::vector<Visible> Pieces();

private:
    float fillAmount_ = 1;
};

}  // namespace engine
