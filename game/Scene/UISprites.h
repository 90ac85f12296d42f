#pragma once
// Placeholder pictures for interface sprites named in the design data, painted by code and
// kept per name. The shape follows the name's family (coins, gems, beams, robes, boxes ...)
// and the colour its grade or a hash, so neighbouring entries differ at a glance.
#include <memory>
#include <string>

#include "engine/assets/SpriteRef.h"
#include "engine/render/Sprite.h"

class UISprites {
public:
    // Null for an empty name.
    static std::shared_ptr<engine::Sprite> Get(const engine::SpriteRef& ref);
    static std::shared_ptr<engine::Sprite> Get(const std::string& name);
    // A white rounded box for panels, frames and buttons (tinted by the image colour).
    static std::shared_ptr<engine::Sprite> RoundedBox();
    static std::shared_ptr<engine::Sprite> Lock();
    static std::shared_ptr<engine::Sprite> Tick();
    static std::shared_ptr<engine::Sprite> Dot();
    // Forgets every picture (tests that count textures).
    static void Clear();
};
