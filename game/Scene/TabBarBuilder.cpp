/*
 * Lays out the strip of four tab buttons along the foot of the screen and wires each to its tab
 * component. One function template makes the button with its icon, caption and hidden badge, then
 * adds the component type it was asked for and returns it. Build registers the strip as the HUD's
 * tabBar group, so the HUD can switch it as a whole, and hands over the upgrades popup through
 * that returned component.
 */
#include "game/Scene/TabBarBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/Scene/HudArt.h"
#include "game/Scene/HudBuilder.h"
#include "game/UI/TabBar/TabBar_EquippablesPopupButton.h"
#include "game/UI/TabBar/TabBar_ObjectsPopupButton.h"
#include "game/UI/TabBar/TabBar_RandomBoxPopupButton.h"
#include "game/UI/TabBar/TabBar_UpgradePopupButton.h"

using engine::Color;
using engine::GameObject;

namespace {
// T must be a component with a `badge` field that takes a GameObject. The button gets a null
// callback and no text of its own: the press is left to T, the words to the caption label.
template <class T>
T* Tab(engine::Transform* parent, const char* name, float x, HudArt::Icon icon, const char* caption,
       Color color) {
    engine::Button* b =
        UIFactory::Button(name, parent, {0.5f, 0.5f}, {255, 190}, {x, 0}, color, "", 30, nullptr);
    auto* pic = UIFactory::Picture("Icon", &b->transform(), {0.5f, 0.5f}, {100, 100}, {0, 22}, Color::white(),
                                   HudArt::IconSprite(icon));
    // The icon lies over the button and would take the press itself if it were a raycast target;
    // the badge is treated the same way.
    pic->raycastTarget = false;
    UIFactory::Label("Caption", &b->transform(), {0.5f, 0}, {250, 50}, {0, 30}, caption, 36);
    auto* badge = UIFactory::Picture("Badge", &b->transform(), {1, 1}, {44, 44}, {-14, -14},
                                     Color{0.95f, 0.15f, 0.2f, 1}, UISprites::Dot());
    badge->raycastTarget = false;
    UIFactory::Label("Mark", &badge->transform(), {0.5f, 0.5f}, {44, 44}, {}, "!", 34);
    // The badge starts hidden, and the tab component keeps the object so it can show it later.
    badge->gameObject()->SetActive(false);
    T* tab = b->gameObject()->AddComponent<T>();
    tab->badge = badge->gameObject();
    return tab;
}
}  // namespace

engine::Canvas* TabBarBuilder::Build(GameObject* upgradesPopup, int sortingOrder) {
    engine::Canvas* canvas = engine::Canvas::Create("TabBarCanvas", sortingOrder);
    auto* bar = UIFactory::Picture("TabBar", &canvas->transform(), {0.5f, 0}, {1125, 230}, {0, 115},
                                   Color{0.1f, 0.08f, 0.18f, 0.95f});
    HudBuilder::RegisterGroup(UIType::tabBar, bar->gameObject());
    engine::Transform* t = &bar->transform();
    // Tab centres are 276 apart and each tab is 255 wide, which leaves gaps of 21. The outer edges
    // reach 414 + 127.5 = 541.5, inside the bar's half width of 562.5.
    auto* upgrades = Tab<TabBar_UpgradePopupButton>(t, "UpgradesTab", -414, HudArt::Icon::arrowUp, "Upgrades",
                                                    Color::FromBytes(70, 150, 90));
    upgrades->popupToOpen = upgradesPopup;
    Tab<TabBar_EquippablesPopupButton>(t, "EquippablesTab", -138, HudArt::Icon::shirt, "Team",
                                       Color::FromBytes(70, 110, 190));
    Tab<TabBar_ObjectsPopupButton>(t, "ObjectsTab", 138, HudArt::Icon::picture, "Objects",
                                   Color::FromBytes(150, 90, 190));
    Tab<TabBar_RandomBoxPopupButton>(t, "RandomBoxTab", 414, HudArt::Icon::box, "Boxes",
                                     Color::FromBytes(200, 130, 50));
    return canvas;
}
