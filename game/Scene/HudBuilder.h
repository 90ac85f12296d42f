#pragma once
// The play HUD: object bar, stamina and fever bars, side buttons, bank timer, the texts for
// recorded videos, the upgrades shortcut and the toast box; and the interface-group switch.
#include "game/Data/UIType.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class HudBuilder {
public:
    static engine::Canvas* Build(int sortingOrder = 10);
    // Hands a group root to the interface-group switch built with the HUD.
    static void RegisterGroup(UIType uiType, engine::GameObject* root);
};
