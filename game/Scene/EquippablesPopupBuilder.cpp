/*
 * Builds the equipment popup as a row of tabs over scrolling pages that share one area. One loop
 * creates a tab and its page together, and the category ties them: the tab's component, the page's
 * component and the popup's `sections` map all hold the same value. Every page gets its own card
 * template, whose buttons call back into the card's cell.
 */
#include "game/Scene/EquippablesPopupBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Kit/PopupShell.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/UI/TeamPopup/EquippableCell.h"
#include "game/UI/TeamPopup/EquippableSection.h"
#include "game/UI/TeamPopup/EquippableSectionButton.h"
#include "game/UI/TeamPopup/EquippablesPopup.h"

using namespace popupshell;

namespace {
// Builds one equipment card. Texts such as "?", "x0" and "0/5" are placeholders, and the cell's
// fields are the way to replace them.
GameObject* EquippableCard(Transform* parent) {
    auto* cell = MakeCard<EquippableCell>("EquippableCell", parent, {300, 530});
    GameObject* go = cell->gameObject();
    Transform* t = &go->transform();
    // The frame is the image already on the card's root, so colouring it colours the card's
    // background.
    cell->frame = go->GetComponent<engine::Image>();
    UIFactory::Picture("IconBack", t, {0.5f, 1}, {240, 200}, {0, -130}, Color{0, 0, 0, 0.3f},
                       UISprites::RoundedBox());
    cell->icon = UIFactory::Picture("Icon", t, {0.5f, 1}, {180, 180}, {0, -130}, Color::white());
    // Takes the icon's position and is created after it, so it draws over the picture when both
    // are visible.
    cell->nameText = UIFactory::Label("Name", t, {0.5f, 1}, {240, 120}, {0, -130}, "?", 110);
    cell->gradeText = UIFactory::Label("Grade", t, {0.5f, 1}, {280, 44}, {0, -26}, "", 34);
    cell->amountText = UIFactory::Label("Amount", t, {1, 1}, {90, 44}, {-56, -70}, "x0", 34, Color::white(),
                                        TextAnchor::middleRight);
    // The stat names take the card's width under the picture; the multiplier sits on its corner.
    cell->statsMultiplierText =
        UIFactory::Label("Stats", t, {0.5f, 0}, {284, 200}, {0, 192}, "", 33, Color::white());
    cell->statsMultiplierValueText = UIFactory::Label("StatsValue", t, {0.5f, 1}, {120, 44}, {54, -206}, "",
                                                      36, kGold, TextAnchor::middleRight);
    // This button and the combine button are 136 wide, centred at -70 and 70. They span -138 to -2
    // and 2 to 138, which leaves a gap of 4 between them and fits the 300 wide card.
    engine::Button* equip = UIFactory::Button("EquipButton", t, {0.5f, 0}, {136, 70}, {-70, 50}, kGreen,
                                              "EQUIP", 33, [cell] { cell->EquipButton(); });
    cell->equipButton = equip->GetComponent<engine::Image>();
    // Covers exactly the equip button's place and is created after it, so one of the two has to be
    // hidden. It is a plain picture without a click action.
    cell->equippedButton = UIFactory::Picture("EquippedButton", t, {0.5f, 0}, {136, 70}, {-70, 50}, kGrey,
                                              UISprites::RoundedBox())
                               ->gameObject();
    UIFactory::Label("Caption", &cell->equippedButton->transform(), {0.5f, 0.5f}, {136, 70}, {}, "IN USE",
                     33);
    engine::Button* combine = UIFactory::Button("CombineButton", t, {0.5f, 0}, {136, 70}, {70, 50}, kOrange,
                                                "", 26, [cell] { cell->CombineButton(); });
    cell->combineButton = combine->GetComponent<engine::Image>();
    // The button is created with an empty caption and gets this label instead, because
    // UIFactory::Button returns the button and not its text, and the cell needs the text to update
    // the count.
    cell->combineButtonAmountText =
        UIFactory::Label("Caption", &combine->transform(), {0.5f, 0.5f}, {136, 70}, {}, "0/5", 34);
    return go;
}
}  // namespace

GameObject* EquippablesPopupBuilder::Build(Transform* canvas) {
    Shell s = MakeShell(canvas, "EquippablesPopup", "EQUIPMENT", {kWindowWidth, 1900});
    auto* popup = AddPopup<EquippablesPopup>(s);

    RectTransform* buttons = UIFactory::Box("SectionButtons", s.body, {0.5f, 1}, {kListWidth, 110}, {0, -55});
    popup->sectionsButtonsParent = &buttons->transform();
    // The caption is both the tab's text and part of the object names. It need not match the
    // category's name: fishingRod is shown as BEAM.
    const struct {
        EquippableDataSO::EquippableCategory category;
        const char* caption;
    } kinds[] = {{EquippableDataSO::EquippableCategory::fishingRod, "BEAM"},
                 {EquippableDataSO::EquippableCategory::costume, "COSTUME"},
                 {EquippableDataSO::EquippableCategory::relic, "RELIC"}};
    // Tabs are 300 wide and 320 apart, so they stand at -320, 0 and 320 with gaps of 20. A fourth
    // kind would need a new start and step to stay centred.
    float x = -320;
    for (const auto& kind : kinds) {
        // No click action is passed here; the section button component added to the same object
        // next carries the category.
        engine::Button* b =
            UIFactory::Button(std::string("Section_") + kind.caption, &buttons->transform(), {0.5f, 0.5f},
                              {300, 100}, {x, 0}, kGrey, kind.caption, 38, nullptr);
        auto* sb = b->gameObject()->AddComponent<EquippableSectionButton>();
        sb->equippableCategory = kind.category;
        sb->buttonSelectedColor = kBlue;
        // The popup may select a tab before the tab itself wakes.
        sb->buttonUnselectedColor = kGrey;
        sb->badge = UIFactory::Picture("Badge", &b->transform(), {1, 1}, {36, 36}, {-10, -10},
                                       Color::FromBytes(240, 50, 50), UISprites::Dot())
                        ->gameObject();
        x += 320;

        // The margin of 130 leaves room for the 110 high tab row. The page has the same object
        // name as its tab and differs by its parent, so a search by name should start from the
        // right one.
        RectTransform* sectionBox =
            UIFactory::Fill(std::string("Section_") + kind.caption, s.body, 0, 0, 0, 130);
        auto* section = sectionBox->gameObject()->AddComponent<EquippableSection>();
        section->category = kind.category;
        RectTransform* content = ScrollList(&sectionBox->transform(), 30, true);
        // Used without a null check, so ScrollList has to return content that carries a grid, as
        // this call asks for.
        auto* grid = content->gameObject()->GetComponent<engine::GridLayoutGroup>();
        // Must match the size passed to MakeCard in EquippableCard, since the card's contents are
        // laid out for 300 by 530.
        grid->cellSize = {300, 530};
        grid->constraint = engine::GridLayoutGroup::Constraint::fixedColumnCount;
        grid->constraintCount = 3;
        section->cellPrefab = UIFactory::Template(&content->transform(), &EquippableCard);
        // The map holds the page's object rather than its component, so a page can be switched on
        // or off directly by category.
        popup->sections.Add(kind.category, sectionBox->gameObject());
    }
    return Finish(s);
}
