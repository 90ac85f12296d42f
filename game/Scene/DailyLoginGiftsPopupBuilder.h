#pragma once
// The login gifts popup: the days of the cycle, a cell template per state.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DailyLoginGiftsPopupBuilder {
public:
    // Builds the popup under the popups' canvas and returns its root (it hides itself at creation).
    static engine::GameObject* Build(engine::Transform* canvas);
};
