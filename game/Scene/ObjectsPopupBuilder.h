#pragma once
// The objects popup: one card per object, its rewards and a select button.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ObjectsPopupBuilder {
public:
    // Builds the popup under the popups' canvas and returns its root (it hides itself at creation).
    static engine::GameObject* Build(engine::Transform* canvas);
};
