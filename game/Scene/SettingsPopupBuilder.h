#pragma once
// The settings popup: one toggle per setting.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SettingsPopupBuilder {
public:
    // Builds the popup under the popups' canvas and returns its root (it hides itself at creation).
    static engine::GameObject* Build(engine::Transform* canvas);
};
