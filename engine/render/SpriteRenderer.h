#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // The words a picture of lettering shows ("GREAT!"), so a reader of the screen finds them
    // with the interface's texts; empty for any other picture.
    std::string caption;

    // World-space box of the sprite (axis-aligned around any rotation).
    Bounds2D bounds() const;
};

}  // namespace engine
