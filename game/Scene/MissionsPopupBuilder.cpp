#include "game/Scene/MissionsPopupBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Kit/PopupShell.h"
#include "game/Kit/UIFactory.h"
#include "game/UI/MissionsPopup/MissionCell.h"
#include "game/UI/MissionsPopup/MissionsPopup.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using namespace popupshell;

namespace {
GameObject* MissionCard(Transform* parent) {
    GameObject* go = CardRoot("MissionCell", parent, {kListWidth, 200});
    Transform* t = &go->transform();
    auto* cell = go->AddComponent<MissionCell>();
    cell->titleText = UIFactory::Label("Title", t, {0, 1}, {560, 70}, {320, -55}, "", 42, Color::white(),
                                       TextAnchor::middleLeft);
    cell->subtitleText =
        UIFactory::Label("Subtitle", t, {0, 0}, {560, 60}, {320, 55}, "", 36, kGold, TextAnchor::middleLeft);
    engine::Button* claim = UIFactory::Button("ClaimButton", t, {1, 0.5f}, {300, 140}, {-175, 0}, kGreen, "",
                                              30, [cell] { cell->ClaimRewardButton(); });
    cell->claimButton = claim->GetComponent<engine::Image>();
    cell->rewardCell = MakeRewardCell(&claim->transform(), {0.5f, 0.5f}, {10, 0}, 40);
    return go;
}
}  // namespace

GameObject* MissionsPopupBuilder::Build(Transform* canvas) {
    Shell s = MakeShell(canvas, "MissionsPopup", "MISSIONS", {kWindowWidth, 1700}, nullptr);
    auto* popup = s.root->AddComponent<MissionsPopup>();
    s.root->GetComponentInChildren<engine::Button>(true)->onClick.Subscribe(
        [popup] { popup->ClosePopupButton(); });
    popup->popup = s.window;
    RectTransform* content = ScrollList(s.body, 20);
    popup->missionCellPrefab = UIFactory::Template(&content->transform(), &MissionCard);
    s.root->SetActive(true);
    return s.root;
}
