#pragma once
// The shop of random boxes and the overlay that shows what a box gave.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class RandomBoxPopupBuilder {
public:
    // Builds the popup under the popups' canvas and returns its root (it hides itself at creation).
    static engine::GameObject* Build(engine::Transform* canvas);
};
