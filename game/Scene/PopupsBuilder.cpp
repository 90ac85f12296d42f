/*
 * Puts seven popups on one shared canvas and connects them to the buttons that open them. Build
 * runs each popup's builder first and WireButtons last, since WireButtons asks Find for popups
 * that must already be in the scene. Find turns a screen name into a component type and searches
 * the scene for it, so no list of built popups is kept. A new screen needs its name in
 * ScreenNames, a branch in Find, a builder call and, if a button opens it, a loop in WireButtons.
 */
#include "game/Scene/PopupsBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Scene/DailyLoginGiftsPopupBuilder.h"
#include "game/Scene/EquippablesPopupBuilder.h"
#include "game/Scene/FreeGiftsPopupBuilder.h"
#include "game/Scene/MissionsPopupBuilder.h"
#include "game/Scene/ObjectsPopupBuilder.h"
#include "game/Scene/RandomBoxPopupBuilder.h"
#include "game/Scene/SettingsPopupBuilder.h"
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsPopup.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsPopup.h"
#include "game/UI/Hud/DailyLoginGiftsButton.h"
#include "game/UI/Hud/FreeGiftsButton.h"
#include "game/UI/Hud/MissionsButton.h"
#include "game/UI/Hud/SettingsButton.h"
#include "game/UI/MissionsPopup/MissionsPopup.h"
#include "game/UI/ObjectsPopup/ObjectsPopup.h"
#include "game/UI/RandomBoxPopup/RandomBoxPopup.h"
#include "game/UI/Settings/SettingsPopup.h"
#include "game/UI/TabBar/TabBar_EquippablesPopupButton.h"
#include "game/UI/TabBar/TabBar_ObjectsPopupButton.h"
#include "game/UI/TabBar/TabBar_RandomBoxPopupButton.h"
#include "game/UI/TeamPopup/EquippablesPopup.h"

using engine::GameObject;
using engine::Transform;

namespace {
// The true argument includes inactive objects, which matters because the popups hide themselves at
// creation. The lookup is by type alone, so it suits popups that exist once in the scene.
template <class T>
GameObject* FindOf() {
    T* c = engine::Scene::FindObjectOfType<T>(true);
    return c ? c->gameObject() : nullptr;
}
}  // namespace

const std::vector<std::string>& PopupsBuilder::ScreenNames() {
    // Made once, on the first call, so the returned reference stays valid for later callers. The
    // strings must match those compared in Find.
    static const std::vector<std::string> names{"equippables", "objects",         "randomBox", "missions",
                                                "freeGifts",   "dailyLoginGifts", "settings"};
    return names;
}

engine::Canvas* PopupsBuilder::Build(int sortingOrder, const std::function<void()>& saveFileMenu) {
    engine::Canvas* canvas = engine::Canvas::Create("PopupsCanvas", sortingOrder);
    Transform* t = &canvas->transform();
    EquippablesPopupBuilder::Build(t);
    ObjectsPopupBuilder::Build(t);
    RandomBoxPopupBuilder::Build(t);
    MissionsPopupBuilder::Build(t);
    FreeGiftsPopupBuilder::Build(t);
    DailyLoginGiftsPopupBuilder::Build(t);
    SettingsPopupBuilder::Build(t, saveFileMenu);
    WireButtons();
    return canvas;
}

// The comparison is exact and case-sensitive: "randomBox" finds the popup, "randombox" gives null.
GameObject* PopupsBuilder::Find(const std::string& name) {
    if (name == "equippables") return FindOf<EquippablesPopup>();
    if (name == "objects") return FindOf<ObjectsPopup>();
    if (name == "randomBox") return FindOf<RandomBoxPopup>();
    if (name == "missions") return FindOf<MissionsPopup>();
    if (name == "freeGifts") return FindOf<FreeGiftsPopup>();
    if (name == "dailyLoginGifts") return FindOf<DailyLoginGiftsPopup>();
    if (name == "settings") return FindOf<SettingsPopup>();
    return nullptr;
}

// Can be run again, for instance after more buttons were created: slots already filled are left as
// they are, and those still empty get another lookup.
void PopupsBuilder::WireButtons() {
    // Takes the pointer by reference so that the button's own field is written. When the popup is
    // not built, Find returns null and the slot stays empty.
    auto fill = [](GameObject*& slot, const char* name) {
        if (!slot) slot = Find(name);
    };
    for (auto* b : engine::Scene::FindObjectsOfType<TabBar_EquippablesPopupButton>(true))
        fill(b->popupToOpen, "equippables");
    for (auto* b : engine::Scene::FindObjectsOfType<TabBar_ObjectsPopupButton>(true))
        fill(b->popupToOpen, "objects");
    for (auto* b : engine::Scene::FindObjectsOfType<TabBar_RandomBoxPopupButton>(true))
        fill(b->popupToOpen, "randomBox");
    for (auto* b : engine::Scene::FindObjectsOfType<MissionsButton>(true)) fill(b->missionPopup, "missions");
    for (auto* b : engine::Scene::FindObjectsOfType<FreeGiftsButton>(true))
        fill(b->freeGiftsPopup, "freeGifts");
    for (auto* b : engine::Scene::FindObjectsOfType<DailyLoginGiftsButton>(true))
        fill(b->dailyLoginGiftsPopup, "dailyLoginGifts");
    for (auto* b : engine::Scene::FindObjectsOfType<SettingsButton>(true)) fill(b->settingsPopup, "settings");
}
