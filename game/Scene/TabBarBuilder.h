#pragma once
// The tab bar at the bottom: upgrades, equippables, objects and random box tabs with badges.
namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class TabBarBuilder {
public:
    // `upgradesPopup` is the popup of the first tab; the others are handed theirs by the
    // builder of those popups.
    static engine::Canvas* Build(engine::GameObject* upgradesPopup, int sortingOrder = 20);
};
