#pragma once
// The equippables popup: a tab per category, each a grid of cards.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EquippablesPopupBuilder {
public:
    // Builds the popup under the popups' canvas and returns its root (it hides itself at creation).
    static engine::GameObject* Build(engine::Transform* canvas);
};
