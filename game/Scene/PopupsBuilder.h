#pragma once
// The equippables, objects, random box, missions, free gifts, login and settings popups,
// built on a canvas of their own with placeholder art painted by code.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class PopupsBuilder {
public:
    // Names of the screens, as --open-screen takes them.
    static const std::vector<std::string>& ScreenNames();

    // Builds every popup (each hides itself at creation) and hands the scene's tab-bar and
    // HUD buttons the popups they open, where a button has none yet.
    // `saveFileMenu` (may be empty): what the settings popup's save file row opens.
    static engine::Canvas* Build(int sortingOrder = 50, const std::function<void()>& saveFileMenu = {});
    // The popup object of a screen name, inactive ones included; null when unknown or unbuilt.
    static engine::GameObject* Find(const std::string& screenName);
    // Fills the empty popup references of the tab-bar and HUD buttons found in the scene.
    static void WireButtons();
};
