#pragma once
// Interface sprites named in the design data: the picture the texture library holds for the
// name (the shipped art), else a placeholder painted by code, kept per name. A placeholder's
// shape follows the name's family (coins, gems, beams, robes, boxes ...) and its colour the
// grade or a hash, so neighbouring entries differ at a glance.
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
