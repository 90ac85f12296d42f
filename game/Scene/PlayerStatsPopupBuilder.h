#pragma once
// The plain stats popup: one line per stat with its value and a button that upgrades it. It
// opens from the info button in the upgrades popup's window and over it.
namespace engine {
class GameObject;
}  // namespace engine

class PlayerStatsPopupBuilder {
public:
    // Returns the popup object (it hides itself at creation); `upgradesPopup` gets the button
    // that opens it.
    static engine::GameObject* Build(engine::GameObject* upgradesPopup, int sortingOrder = 56);
};
