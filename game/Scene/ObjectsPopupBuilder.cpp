/*
 * Lays out the objects popup in two levels. Build makes the shell, puts an ObjectsSection on the
 * scroll content and registers it with the popup; ObjectCard makes the template that this section
 * holds for its cards. ObjectCard also gives the ObjectCell its references to the parts, and the
 * select button calls back into that same cell.
 */
#include "game/Scene/ObjectsPopupBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Kit/PopupShell.h"
#include "game/Kit/RewardCell.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/UI/ObjectsPopup/ObjectCell.h"
#include "game/UI/ObjectsPopup/ObjectsPopup.h"
#include "game/UI/ObjectsPopup/ObjectsSection.h"

using namespace popupshell;

namespace {
GameObject* ObjectCard(Transform* parent) {
    auto* cell = MakeCard<ObjectCell>("ObjectCell", parent, {kListWidth, 240});
    GameObject* go = cell->gameObject();
    Transform* t = &go->transform();
    // Takes the card's own background, so it relies on MakeCard having put an Image on the root
    // object.
    cell->cellBackground = go->GetComponent<engine::Image>();
    RectTransform* container = UIFactory::Box("IconContainer", t, {0, 0.5f}, {200, 200}, {120, 0});
    UIFactory::AddImage(container, Color{0, 0, 0, 0.3f}, UISprites::RoundedBox());
    cell->iconContainer = container->gameObject();
    cell->icon =
        UIFactory::Picture("Icon", &container->transform(), {0.5f, 0.5f}, {180, 180}, {}, Color::white());
    // Uses the same left anchor and offset as the icon container, so the lock lies over the icon.
    // It is a separate child of the card, so hiding the container leaves it alone.
    cell->lockedIcon =
        UIFactory::Picture("Lock", t, {0, 0.5f}, {150, 150}, {120, 0}, Color::white(), UISprites::Lock())
            ->gameObject();
    UIFactory::Label("LockedName", cell->lockedIcon->transform().parent(), {0.5f, 0.5f}, {200, 120}, {0, 0},
                     "", 40);
    cell->nameText = UIFactory::Label("Name", t, {0, 1}, {420, 70}, {460, -50}, "?", 44, Color::white(),
                                      TextAnchor::middleLeft);
    RectTransform* rewards = UIFactory::Box("Rewards", t, {0, 0}, {460, 90}, {470, 70});
    auto* row = rewards->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = TextAnchor::middleLeft;
    cell->rewardCellPrefab = UIFactory::Template(&rewards->transform(), [](Transform* p) {
        return MakeRewardCell(p, {0, 0.5f}, {})->gameObject();
    });
    engine::Button* select = UIFactory::Button("SelectButton", t, {1, 0.5f}, {230, 90}, {-145, 0}, kGreen,
                                               "SELECT", 34, [cell] { cell->SelectButton(); });
    cell->selectButton = select->gameObject();
    // Shares the select button's anchor, size and offset, so one can stand in for the other. It is
    // a plain picture with no click handler, and both are left active here.
    cell->selectedButton = UIFactory::Picture("SelectedButton", t, {1, 0.5f}, {230, 90}, {-145, 0}, kGrey,
                                              UISprites::RoundedBox())
                               ->gameObject();
    UIFactory::Label("Caption", &cell->selectedButton->transform(), {0.5f, 0.5f}, {230, 90}, {}, "SELECTED",
                     34);
    return go;
}
}  // namespace

GameObject* ObjectsPopupBuilder::Build(Transform* canvas) {
    Shell s = MakeShell(canvas, "ObjectsPopup", "OBJECTS", {kWindowWidth, 1900});
    auto* popup = AddPopup<ObjectsPopup>(s);
    RectTransform* content = ScrollList(s.body, 20);
    // The section sits on the list content itself, so its card template is a direct child of its
    // own object.
    auto* section = content->gameObject()->AddComponent<ObjectsSection>();
    section->cellPrefab = UIFactory::Template(&content->transform(), &ObjectCard);
    popup->sections.push_back(section);
    return Finish(s);
}
