#pragma once
// The free gifts popup: one card per gift, with its ad button or timer.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FreeGiftsPopupBuilder {
public:
    // Builds the popup under the popups' canvas and returns its root (it hides itself at creation).
    static engine::GameObject* Build(engine::Transform* canvas);
};
