#pragma once
// The upgrades popup (my-info and upgrades sections, one cell per stat) and the HUD's
// shortcut button that opens it.
namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

class UpgradesPopupBuilder {
public:
    // Returns the popup object (it hides itself at creation).
    static engine::GameObject* Build(int sortingOrder = 55);
    // The big upgrade button over the play field, one of the switchable HUD groups.
    static void BuildHudButton(engine::Transform* hudRoot, engine::GameObject* popup);
};
