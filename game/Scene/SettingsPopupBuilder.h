#pragma once
// The settings popup: one toggle per setting, and in the browser a row that opens the page's
// save file menu.
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SettingsPopupBuilder {
public:
    // Builds the popup under the popups' canvas and returns its root (it hides itself at creation).
    // `saveFileMenu` set: a last row, "SAVE FILE", whose button calls it.
    static engine::GameObject* Build(engine::Transform* canvas,
                                     const std::function<void()>& saveFileMenu = {});
};
