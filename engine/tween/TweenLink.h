#pragma once

#include "engine/core/Component.h"

namespace engine {

// Put on an object that has linked tweens. When the object is freed this goes with it and
// takes the object's tweens down first, so no tween can reach a freed object.
class TweenLink : public Component {
 public:
  ~TweenLink() override;
};

}  // namespace engine
