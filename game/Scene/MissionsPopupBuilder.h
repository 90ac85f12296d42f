#pragma once
// The missions popup: one card per mission with its claim button.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MissionsPopupBuilder {
public:
    // Builds the popup under the popups' canvas and returns its root (it hides itself at creation).
    static engine::GameObject* Build(engine::Transform* canvas);
};
