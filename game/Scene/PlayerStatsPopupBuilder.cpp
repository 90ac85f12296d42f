/*
 * Builds the stats popup on its own canvas and adds the button that opens it to another popup's
 * window. Build collects the stats from the game config, sizes the window to their number, then
 * gives PlayerStatsPopup the list and a line template made by StatLineTemplate. The popup object
 * stays inactive until all of this is in place, because activating it is what makes it build its
 * lines.
 */
#include "game/Scene/PlayerStatsPopupBuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/UI/PlayerStatsPopup/PlayerStatCell.h"
#include "game/UI/PlayerStatsPopup/PlayerStatsPopup.h"
#include "game/Utility/GameDesign.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {
constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kLeft{0, 0.5f}, kRight{1, 0.5f};
constexpr float kLineHeight = 100;

GameObject* StatLineTemplate(Transform* parent) {
    auto* box = UIFactory::Picture("PlayerStatCell", parent, kTop, {860, kLineHeight}, {},
                                   Color::FromBytes(62, 52, 100), UISprites::RoundedBox());
    auto* cell = box->gameObject()->AddComponent<PlayerStatCell>();
    cell->statNameAndValueText =
        UIFactory::Label("StatNameAndValue", &box->transform(), kLeft, {660, 90}, {360, 0}, "", 36,
                         Color::white(), engine::TextAnchor::middleLeft);
    // Name and value share one label in a row of fixed height, so the text has to stay on a single
    // line.
    cell->statNameAndValueText->wrap = false;
    UIFactory::Button("UpgradeStatButton", &box->transform(), kRight, {120, 80}, {-75, 0},
                      Color::FromBytes(70, 180, 90), "+", 56, [cell] { cell->UpgradeStatButton(); });
    return box->gameObject();
}
}  // namespace

GameObject* PlayerStatsPopupBuilder::Build(GameObject* upgradesPopup, int sortingOrder) {
    // Stays empty when there is no config, and null entries are skipped. Lines follow the
    // iteration order of playerStats.
    std::vector<PlayerStatDataSO*> stats;
    if (GameDesignSO* config = GameDesign::Config())
        for (auto& [type, stat] : config->playerStats)
            if (stat) stats.push_back(stat);

    engine::Canvas* canvas = engine::Canvas::Create("PlayerStatsPopupCanvas", sortingOrder);
    engine::RectTransform* root = UIFactory::Fill("PlayerStatsPopup", &canvas->transform());
    GameObject* go = root->gameObject();
    // Switched off before the component is added, so that PlayerStatsPopup does not wake before
    // statsToShow and playerStatCellPrefab are set.
    go->SetActive(false);
    UIFactory::AddImage(root, Color{0, 0, 0, 0.55f});
    // Each stat takes its line plus a gap of 14, which must match the layout's spacing below; 230
    // is left for the ribbon and margins. Three stats give 230 + 3 * 114 = 572, and none gives
    // 230.
    const float height = 230 + static_cast<float>(stats.size()) * (kLineHeight + 14);
    auto* window = UIFactory::Picture("Window", &root->transform(), kCentre, {960, height}, {},
                                      Color::FromBytes(40, 32, 70), UISprites::RoundedBox());
    Transform* w = &window->transform();
    auto* ribbon = UIFactory::Picture("Ribbon", w, kTop, {900, 110}, {0, -75}, Color::FromBytes(70, 120, 190),
                                      UISprites::RoundedBox());
    UIFactory::Label("Title", &ribbon->transform(), kCentre, {700, 110}, {}, "STATS", 60);

    engine::RectTransform* list = UIFactory::Fill("StatLines", w, 50, 50, 40, 170);
    auto* layout = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 14;
    layout->childAlignment = engine::TextAnchor::upperCenter;

    auto* popup = go->AddComponent<PlayerStatsPopup>();
    popup->statsToShow = stats;
    popup->playerStatCellPrefab =
        UIFactory::Template(&list->transform(), &StatLineTemplate)->GetComponent<PlayerStatCell>();
    UIFactory::Button("CloseButton", w, {1, 1}, {96, 96}, {-70, -75}, Color::FromBytes(220, 70, 70), "X", 52,
                      [popup] { popup->ClosePopupButton(); });

    // Opened from the upgrades popup, whose window keeps an info button in its top-left corner.
    if (upgradesPopup) {
        // Looks at direct children only and by name, so renaming that window drops the button. The
        // loop does not stop at a match: with several children called "Window", the last one gets
        // it.
        Transform* upgradesWindow = nullptr;
        for (int i = 0; i < upgradesPopup->transform().childCount(); ++i)
            if (upgradesPopup->transform().GetChild(i)->gameObject()->name == "Window")
                upgradesWindow = upgradesPopup->transform().GetChild(i);
        // Without a window the popup is still built and returned, just with no button to open it.
        // The handler keeps a plain pointer to the popup, which must therefore outlive the button.
        if (upgradesWindow)
            UIFactory::Button("PlayerStatsButton", upgradesWindow, {0, 1}, {96, 96}, {80, -25},
                              Color::FromBytes(70, 120, 190), "i", 60, [go] { go->SetActive(true); });
    }
    go->SetActive(true);  // wakes the popup, which builds its lines and closes itself
    return go;
}
