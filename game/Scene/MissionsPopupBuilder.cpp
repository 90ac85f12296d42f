/*
 * Builds the missions popup from the shared popup shell. MissionCard makes one card and links its
 * texts, claim button and reward cell to a MissionCell; Build stores that card on the popup as a
 * template under the scrolling list. No mission data is read here.
 */
#include "game/Scene/MissionsPopupBuilder.h"

#include <tuple>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Kit/PopupShell.h"
#include "game/Kit/UIFactory.h"
#include "game/UI/MissionsPopup/MissionCell.h"
#include "game/UI/MissionsPopup/MissionsPopup.h"

using namespace popupshell;

namespace {
GameObject* MissionCard(Transform* parent) {
    auto* cell = MakeCard<MissionCell>("MissionCell", parent, {kListWidth, 200});
    GameObject* go = cell->gameObject();
    Transform* t = &go->transform();
    std::tie(cell->titleText, cell->subtitleText) =
        CardTitles(t, {{560, 70}, {320, -55}, 42}, {{560, 60}, {320, 55}, 36});
    engine::Button* claim = UIFactory::Button("ClaimButton", t, {1, 0.5f}, {300, 140}, {-175, 0}, kGreen, "",
                                              30, [cell] { cell->ClaimRewardButton(); });
    // The cell keeps the button's Image rather than the Button, so this relies on both components
    // sitting on the same object.
    cell->claimButton = claim->GetComponent<engine::Image>();
    cell->rewardCell = MakeRewardCell(&claim->transform(), {0.5f, 0.5f}, {10, 0}, 40);
    return go;
}
}  // namespace

GameObject* MissionsPopupBuilder::Build(Transform* canvas) {
    Shell s = MakeShell(canvas, "MissionsPopup", "MISSIONS", {kWindowWidth, 1700});
    auto* popup = AddPopup<MissionsPopup>(s);
    RectTransform* content = ScrollList(s.body, 20);
    popup->missionCellPrefab = UIFactory::Template(&content->transform(), &MissionCard);
    return Finish(s);
}
