// The equippables popup of the shipped scene keeps its cards between showings: a section shown
// again binds the cards it made before, and a player sees on them what freshly made cards
// of a newly loaded scene show for the same record.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/UI/TeamPopup/EquippableCell.h"
#include "game/UI/TeamPopup/EquippablesPopup.h"
#include "tests/game/Scene/ShippedSceneFixture.h"

namespace {
using Category = EquippableDataSO::EquippableCategory;

// What a card shows; a hidden button's colour is not seen and not compared.
struct CardLook {
    const EquippableDataSO* item = nullptr;
    std::string name, grade, amount, combineAmount, stats, multiplier;
    engine::Color frame, icon, equipColor, combineColor;
    bool nameShown = false, equipShown = false, equipUsable = false, inUse = false, combineShown = false,
         combineUsable = false;
    engine::Vector2 position;

    bool operator==(const CardLook&) const = default;
};

void PrintTo(const CardLook& c, std::ostream* os) {
    *os << (c.item ? c.item->equippableName : "(none)") << " " << c.amount << " " << c.combineAmount
        << (c.equipShown ? " equip" : "") << (c.inUse ? " in use" : "") << " at " << c.position.x << ","
        << c.position.y;
}

class EquippableCardsTest : public ShippedSceneFixture {
protected:
    static EquippablesPopup* Popup() { return engine::Scene::FindObjectOfType<EquippablesPopup>(true); }
    static const std::vector<EquippableDataSO*>& Beams() {
        return *GameDesign::Config()->equippables.TryGet(Category::fishingRod);
    }
    static void Own(int i, int copies) {
        Record().unlockedEquippables[Category::fishingRod][Beams()[i]->GetSave()].amount = copies;
    }
    static void Wear(int i) { Record().equippedEquippables[Category::fishingRod] = Beams()[i]->GetSave(); }

    static std::vector<EquippableCell*> Cards() {
        std::vector<EquippableCell*> out;
        for (EquippableCell* c : Popup()->gameObject()->GetComponentsInChildren<EquippableCell>())
            if (!c->gameObject()->isDestroyed()) out.push_back(c);
        return out;
    }
    static std::vector<CardLook> Looks() {
        engine::Canvas::ForceUpdateCanvases();
        std::vector<CardLook> out;
        for (EquippableCell* c : Cards()) {
            CardLook look;
            look.item = c->equippableData;
            look.name = c->nameText->text;
            look.grade = c->gradeText->text;
            look.amount = c->amountText->text;
            look.combineAmount = c->combineButtonAmountText->text;
            look.stats = c->statsMultiplierText->text;
            look.multiplier = c->statsMultiplierValueText->text;
            look.frame = c->frame->color;
            look.icon = c->icon->color;
            look.nameShown = c->nameText->gameObject()->activeInHierarchy();
            look.equipShown = c->equipButton->gameObject()->activeInHierarchy();
            look.inUse = c->equippedButton->activeInHierarchy();
            look.combineShown = c->combineButton->gameObject()->activeInHierarchy();
            if (look.equipShown) {
                look.equipColor = c->equipButton->color;
                look.equipUsable = c->equipButton->GetComponent<engine::Button>()->IsInteractable();
            }
            if (look.combineShown) {
                look.combineColor = c->combineButton->color;
                look.combineUsable = c->combineButton->GetComponent<engine::Button>()->IsInteractable();
            }
            look.position = c->GetComponent<engine::RectTransform>()->WorldRect().center();
            out.push_back(look);
        }
        return out;
    }
    static float Scrolled() {
        return Popup()
            ->gameObject()
            ->GetComponentInChildren<engine::ScrollRect>()
            ->verticalNormalizedPosition();
    }
};

TEST_F(EquippableCardsTest, ShowingTheSectionAgainKeepsItsCardsAndShowsWhatFreshCardsShow) {
    Build();
    ASSERT_GE(Beams().size(), 3u);
    const int last = static_cast<int>(Beams().size()) - 1;
    // Worn and combinable; the next one locked, its equip button greyed; the last owned.
    Own(0, 7);
    Wear(0);
    Own(last, 1);
    Tap("EquippablesTab");
    ASSERT_TRUE(Popup()->gameObject()->activeInHierarchy());
    const std::vector<EquippableCell*> made = Cards();
    ASSERT_EQ(made.size(), Beams().size());
    const std::vector<CardLook> first = Looks();
    ASSERT_FALSE(first[1].equipUsable);

    // Wearing the last one while shown, then, while hidden, the locked one unlocked and the
    // copies spent: the cards heard nothing of the latter.
    Tap(made[last]->equipButton->gameObject());
    PressKey(engine::KeyCode::escape);
    ASSERT_FALSE(Popup()->gameObject()->activeInHierarchy());
    Own(0, 3);
    Own(1, 2);
    SaveLoadManager::Instance()->SetDirty();

    Tap("EquippablesTab");
    EXPECT_EQ(Cards(), made) << "the same cards, bound again";
    const std::vector<CardLook> again = Looks();
    EXPECT_TRUE(again[last].inUse);
    EXPECT_TRUE(again[1].equipUsable) << "unlocked: the equip button takes its own colour again";
    EXPECT_EQ(again[1].equipColor, first[last].equipColor);
    const float scrolled = Scrolled();

    // Another tab and back: the beam cards are kept again.
    Tap("Section_COSTUME");
    Tap("Section_BEAM");
    EXPECT_EQ(Cards(), made);
    EXPECT_EQ(Looks(), again);

    // A newly loaded scene on the same record makes its cards afresh.
    SaveLoadManager::Instance()->Flush();
    Build();
    Tap("EquippablesTab");
    EXPECT_EQ(Looks(), again);
    EXPECT_FLOAT_EQ(Scrolled(), scrolled) << "the worn card is brought into view alike";
}

}  // namespace
