/*
 * Builds the random box popup: a scrolling list of box sections and, over it, an overlay that
 * shows the prizes. Templates are nested: BoxSection holds an OpenBoxCell template for its buying
 * options, while PrizeCard is the template for the overlay's grid. Build gives the section
 * template to RandomBoxPopup and the overlay's parts to RandomBoxOpening, then links the two
 * components through randomBoxOpening before the shell is finished.
 */
#include "game/Scene/RandomBoxPopupBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Kit/PopupShell.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/UI/RandomBoxPopup/OpenRandomBoxCell.h"
#include "game/UI/RandomBoxPopup/RandomBoxOpening.h"
#include "game/UI/RandomBoxPopup/RandomBoxPopup.h"
#include "game/UI/RandomBoxPopup/RandomBoxPrizeCell.h"
#include "game/UI/RandomBoxPopup/RandomBoxSection.h"

using namespace popupshell;

namespace {
GameObject* OpenBoxCell(Transform* parent) {
    RectTransform* box = UIFactory::Box("OpenRandomBoxCell", parent, {0.5f, 0.5f}, {270, 260});
    GameObject* go = box->gameObject();
    // Off before the component is added, so OpenRandomBoxCell does not wake while its references
    // are still empty. This function does not switch it back on.
    go->SetActive(false);
    auto* cell = go->AddComponent<OpenRandomBoxCell>();
    cell->frame = UIFactory::AddImage(box, kCard, UISprites::RoundedBox());
    Transform* t = &go->transform();
    cell->openText = UIFactory::Label("OpenText", t, {0.5f, 1}, {250, 70}, {0, -50}, "Open x1", 40);
    engine::Button* buy = UIFactory::Button("BuyButton", t, {0.5f, 0}, {230, 110}, {0, 80}, kBlue, "", 30,
                                            [cell] { cell->OpenBoxButton(); });
    cell->buyButton = buy->gameObject();
    cell->rewardCell = MakeRewardCell(&buy->transform(), {0.5f, 0.5f}, {10, 0}, 38);
    // The cover has the button's own size, 230 by 110, and is its child, so it tints the whole
    // button and moves with it.
    RectTransform* cover = UIFactory::Box("BuyButtonDisabled", &buy->transform(), {0.5f, 0.5f}, {230, 110});
    UIFactory::AddImage(cover, Color{0.2f, 0.2f, 0.2f, 0.55f}, UISprites::RoundedBox());
    cell->buyButtonDisabled = cover->gameObject();
    // The cover was added after the reward cell. Moving it to the front of the child order puts it
    // beneath the reward cell, which stays readable while the button is tinted.
    cover->transform().SetSiblingIndex(0);
    return go;
}

GameObject* BoxSection(Transform* parent) {
    auto* section = MakeCard<RandomBoxSection>("RandomBoxSection", parent, {kListWidth, 560});
    GameObject* go = section->gameObject();
    Transform* t = &go->transform();
    // The outer background is the card's own Image, so MakeCard must have put one on the root
    // object.
    section->sectionBackground1 = go->GetComponent<engine::Image>();
    // Smaller than the card by 30 both ways (530 against 560 in height), so the outer background
    // shows as a rim of 15 on each side. It is made before the name and icon so that they lie on
    // top.
    section->sectionBackground2 = UIFactory::Picture("Background2", t, {0.5f, 0.5f}, {kListWidth - 30, 530},
                                                     {}, Color::white(), UISprites::RoundedBox());
    section->sectionNameBackground = UIFactory::Picture("NameBackground", t, {0.5f, 1}, {600, 90}, {0, -60},
                                                        Color::white(), UISprites::RoundedBox());
    section->sectionNameText = UIFactory::Label("Name", t, {0.5f, 1}, {600, 90}, {0, -60}, "", 48);
    section->sectionIcon = UIFactory::Picture("Icon", t, {0.5f, 1}, {150, 150}, {0, -190}, Color::white());
    RectTransform* options = UIFactory::Box("Options", t, {0.5f, 0}, {kListWidth - 60, 270}, {0, 150});
    auto* row = options->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 30;
    row->childAlignment = TextAnchor::middleCenter;
    GameObject* cell = UIFactory::Template(&options->transform(), &OpenBoxCell);
    // The section wants the component, not the object, so OpenBoxCell must keep OpenRandomBoxCell
    // on the object it returns.
    section->openBoxCell = cell->GetComponent<OpenRandomBoxCell>();
    return go;
}

GameObject* PrizeCard(Transform* parent) {
    RectTransform* box = UIFactory::Box("RandomBoxPrizeCell", parent, {0.5f, 0.5f}, {150, 150});
    GameObject* go = box->gameObject();
    // Same order as in OpenBoxCell: inactive first, then the component, then its references.
    go->SetActive(false);
    auto* cell = go->AddComponent<RandomBoxPrizeCell>();
    cell->frame = UIFactory::AddImage(box, kCard, UISprites::RoundedBox());
    // Children stretch over the card so they follow the grid's card size.
    RectTransform* picture = UIFactory::Fill("Picture", &go->transform(), 12, 12, 12, 12);
    cell->objectImage = UIFactory::AddImage(picture, Color::white());
    // With no insets given, the mark covers the full card, while the picture keeps 12 free on each
    // side: on a 150 card the picture is 126 wide.
    RectTransform* mark = UIFactory::Fill("QuestionMark", &go->transform());
    auto* markText = mark->gameObject()->AddComponent<Text>();
    markText->text = "?";
    markText->fontSize = 100;
    markText->bold = true;
    markText->outline = true;
    markText->color = kGold;
    cell->questionMark = &mark->transform();
    // Unlike the picture and the mark, this box has a fixed size and does not follow the grid. At
    // 480 it is far wider than the 150 card, so a long grade text is not squeezed into the card's
    // width.
    RectTransform* grade = UIFactory::Box("Grade", &go->transform(), {0.5f, 0}, {480, 80}, {0, 30});
    cell->gradeText = grade->gameObject()->AddComponent<Text>();
    cell->gradeText->fontSize = 64;
    cell->gradeText->bold = true;
    cell->gradeText->outline = true;
    return go;
}
}  // namespace

GameObject* RandomBoxPopupBuilder::Build(Transform* canvas) {
    Shell s = MakeShell(canvas, "RandomBoxPopup", "SHOP", {kWindowWidth, 1900});
    auto* popup = AddPopup<RandomBoxPopup>(s);
    RectTransform* content = ScrollList(s.body, 30);
    popup->boxSectionPrefab = UIFactory::Template(&content->transform(), &BoxSection);

    // Parented to the popup's root rather than the shell's body, so it covers the whole popup and
    // does not scroll with the list.
    RectTransform* overlay = UIFactory::Fill("RandomBoxOpening", &s.root->transform());
    UIFactory::AddImage(overlay, Color{0.05f, 0.03f, 0.1f, 0.92f});
    GameObject* overlayObject = overlay->gameObject();
    auto* opening = overlayObject->AddComponent<RandomBoxOpening>();
    Transform* o = &overlayObject->transform();
    UIFactory::Label("Title", o, {0.5f, 1}, {900, 120}, {0, -300}, "YOU GOT", 80, kGold);
    RectTransform* grid = UIFactory::Box("Grid", o, {0.5f, 0.5f}, {1060, 1200}, {0, 60});
    // The grid has no cell size set here, just spacing and alignment; the prize cards stretch
    // their contents to suit whatever size they are given.
    opening->gridLayoutGroup = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    opening->gridLayoutGroup->spacing = {20, 20};
    opening->gridLayoutGroup->childAlignment = TextAnchor::middleCenter;
    opening->prizeCellPrefab = UIFactory::Template(&grid->transform(), &PrizeCard);
    auto* levelBack = UIFactory::Picture("LevelBar", o, {0.5f, 0}, {700, 50}, {0, 520}, Color{0, 0, 0, 0.6f},
                                         UISprites::RoundedBox());
    // Centred in the 700 by 50 bar at 690 by 40, which leaves a dark border of 5 all round.
    opening->randomBoxLevelFill =
        UIFactory::Picture("LevelFill", &levelBack->transform(), {0.5f, 0.5f}, {690, 40}, {}, kBlue);
    // The filled type lets progress be shown by the fill amount, with the picture's size left
    // unchanged.
    opening->randomBoxLevelFill->type = engine::Image::Type::filled;
    // "Lv.0" and "Lv.1" are starting texts; RandomBoxOpening holds both labels and can replace
    // them.
    opening->randomBoxCurrentLevel =
        UIFactory::Label("CurrentLevel", o, {0.5f, 0}, {160, 60}, {-450, 520}, "Lv.0", 40);
    opening->randomBoxNextLevel =
        UIFactory::Label("NextLevel", o, {0.5f, 0}, {160, 60}, {450, 520}, "Lv.1", 40);
    opening->okButton =
        UIFactory::Button("OkButton", o, {0.5f, 0}, {360, 130}, {0, 330}, kGreen, "OK", 56, [opening] {
            opening->OkButton();
        })->gameObject();
    // Gives the popup its way to reach the overlay, and is set before Finish like the other
    // references.
    popup->randomBoxOpening = opening;
    return Finish(s);
}
