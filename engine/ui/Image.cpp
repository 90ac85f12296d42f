#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Image::Visible Image::VisiblePart() {
  Visible v;
  RectTransform* r = rectTransform();
  if (!r) return v;
  v.screen = r->WorldRect();
  if (preserveAspect && sprite && sprite->rect.height > 0 && v.screen.height > 0) {
    float want = sprite->rect.width / sprite->rect.height;
    float have = v.screen.width / v.screen.height;
    if (have > want) {
      float w = v.screen.height * want;
      v.screen.x += (v.screen.width - w) * 0.5f;
      v.screen.width = w;
    } else {
      float h = v.screen.width / want;
      v.screen.y += (v.screen.height - h) * 0.5f;
      v.screen.height = h;
    }
  }
  if (type != Type::filled) return v;
  float f = fillAmount_;
  if (fillMethod == FillMethod::horizontal) {
    float w = v.screen.width * f;
    if (fillOrigin == 1) {
      v.screen.x += v.screen.width - w;
      v.u0 = 1 - f;
    } else {
      v.u1 = f;
    }
    v.screen.width = w;
  } else {
    float h = v.screen.height * f;
    if (fillOrigin == 1) {
      // From the top: screen y grows upwards, sprite v grows downwards.
      v.screen.y += v.screen.height - h;
      v.v1 = f;
    } else {
      v.v0 = 1 - f;
    }
    v.screen.height = h;
  }
  return v;
}

}  // namespace engine
