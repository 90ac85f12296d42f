#pragma once
// Placeholder interface art for the HUD, the tab bar, the challenge screen and the upgrades
// popup, painted by code once and kept.
#include <memory>

#include "engine/render/Sprite.h"

class HudArt {
public:
    enum class Icon {
        sword,
        skull,
        bank,
        scroll,
        gift,
        calendar,
        gear,
        arrowUp,
        star,
        shirt,
        picture,
        box,
        clock,
        flag
    };

    static std::shared_ptr<engine::Sprite> IconSprite(Icon icon);
    // Dark edges fading to a clear centre, for the fever flash over the whole screen.
    static std::shared_ptr<engine::Sprite> Vignette();
    // The tutorial's hand, its index finger pointing up with the tip at the top middle.
    static std::shared_ptr<engine::Sprite> PointingHand();
    // A soft top-to-bottom shine, tinted by the image colour.
    static std::shared_ptr<engine::Sprite> Gloss();
};
