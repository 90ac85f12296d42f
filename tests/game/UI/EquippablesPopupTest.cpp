/*
 * Checks the popup that lists equippables by category: what each card shows, and what combining
 * and equipping do to the record. The fixture puts three rods of rising grade into one category
 * and leaves the costume category empty. A test sets the owned amounts, opens the popup, calls a
 * card's button method, then compares the record, the redrawn cards and the number of change
 * events. The popup pointer is null until OpenPopup runs, so the helpers that search it have to
 * come after that call.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/PlayerStats/SummonPowerStatSO.h"
#include "game/UI/TeamPopup/EquippableCell.h"
#include "game/UI/TeamPopup/EquippableSection.h"
#include "game/UI/TeamPopup/EquippableSectionButton.h"
#include "game/UI/TeamPopup/EquippablesPopup.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/UI/ScreensFixture.h"

namespace {
using Category = EquippableDataSO::EquippableCategory;

// Three beams of rising grade; the first owned seven times and worn.
class EquippablesPopupTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        power = &Make<SummonPowerStatSO>("power");
        power->statName = "Summon Power";
        // The index is also the grade level, so each rod can be combined into the one after it and
        // the third has nowhere to go.
        for (int i = 0; i < 3; ++i) {
            GradeDataSO& grade = Make<GradeDataSO>("grade" + std::to_string(i));
            grade.gradeName = i == 0 ? "common" : i == 1 ? "rare" : "epic";
            grade.gradeLevel = i;
            grade.gradeFrameColor = {0.1f * i, 0.5f, 0.5f, 1};
            EquippableDataSO& rod = Make<EquippableDataSO>("rod" + std::to_string(i));
            rod.equippableName = "rod " + std::to_string(i);
            rod.equippableGrade = &grade;
            // The same stat is listed twice on purpose, so the card has to print one line for each
            // entry.
            rod.multipliedStats = {power, power};
            rods.push_back(&rod);
        }
        config.equippables[Category::fishingRod] = rods;
        // An entry with no equippables still gives the popup a section to open, one without cards.
        config.equippables[Category::costume] = {};
        Own(0, 7);
        record().equippedEquippables[Category::fishingRod] = Key(*rods[0]);
        // Counts the change events, so a test can tell one report from none or from several.
        changed.Add(EquippablesPopup::OnEquippableChanged, [this] { ++changes; });
    }
    // Writes the amount straight into the record. Nothing is announced, so cards already on
    // display are not told about it.
    void Own(int i, int amount) {
        record().unlockedEquippables[Category::fishingRod][Key(*rods[i])].amount = amount;
    }
    int Copies(int i) { return record().unlockedEquippables[Category::fishingRod][Key(*rods[i])].amount; }

    // Collects the cards anew at each call, in display order. After an action, ask again instead
    // of keeping pointers to cards that may have been rebuilt.
    std::vector<EquippableCell*> Cards() { return Shown<EquippableCell>(popup); }
    // Returns null when no tab for the fishing rods is shown; the tests use the result without a
    // check, so the popup must be open.
    EquippableSectionButton* BeamTab() {
        for (auto* b : Shown<EquippableSectionButton>(popup))
            if (b->equippableCategory == Category::fishingRod) return b;
        return nullptr;
    }
    // Expects the Button on the same object as its image; the colour alone does not tell whether a
    // click is accepted.
    static bool Interactable(engine::Image* image) {
        return image->GetComponent<engine::Button>()->interactable;
    }

    void OpenPopup() { popup = Open("equippables"); }

    SummonPowerStatSO* power = nullptr;
    std::vector<EquippableDataSO*> rods;
    engine::GameObject* popup = nullptr;
    engine::Subscriptions changed;
    int changes = 0;
};

TEST_F(EquippablesPopupTest, OpensOnTheBeamWithACardPerEquippableInOrder) {
    OpenPopup();
    auto* component = popup->GetComponent<EquippablesPopup>();
    EXPECT_TRUE((*component->sections.TryGet(Category::fishingRod))->activeSelf());
    EXPECT_FALSE((*component->sections.TryGet(Category::costume))->activeSelf());
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cards[i]->equippableData, rods[i]);
    EXPECT_EQ(BeamTab()->GetComponent<engine::Image>()->color, BeamTab()->buttonSelectedColor);

    // Switching to the empty category must hide the rods as well as move the highlight off their
    // tab.
    component->OpenSection(Category::costume);
    EXPECT_TRUE(Cards().empty());
    EXPECT_EQ(BeamTab()->GetComponent<engine::Image>()->color, BeamTab()->buttonUnselectedColor);
}

TEST_F(EquippablesPopupTest, UnlockedLockedAndLastCardsShowWhatTheyAllow) {
    OpenPopup();
    const auto cards = Cards();
    EquippableCell& owned = *cards[0];
    EXPECT_EQ(owned.icon->color, engine::Color::white());
    EXPECT_FALSE(owned.nameText->gameObject()->activeSelf());
    EXPECT_EQ(owned.gradeText->text, "COMMON");
    EXPECT_EQ(owned.amountText->text, "x7");
    // Copies owned over copies needed; the first number is not capped at 5.
    EXPECT_EQ(owned.combineButtonAmountText->text, "7/5");
    EXPECT_EQ(owned.statsMultiplierText->text, "Summon Power\nSummon Power");
    EXPECT_EQ(owned.statsMultiplierValueText->text,
              "x" + rods[0]->StatsMultiplier(SaveLoadManager::LiveRecord()).ToString("F1"));
    // The card of the worn rod swaps its equip button for the equipped mark, so the two are
    // checked as a pair.
    EXPECT_TRUE(owned.equippedButton->activeSelf());
    EXPECT_FALSE(owned.equipButton->gameObject()->activeSelf());
    EXPECT_TRUE(Interactable(owned.combineButton));
    EXPECT_EQ(owned.frame->color, rods[0]->equippableGrade->gradeFrameColor);

    EquippableCell& locked = *cards[1];
    EXPECT_EQ(locked.icon->color, engine::Color::black()) << "a silhouette";
    EXPECT_TRUE(locked.nameText->gameObject()->activeSelf());
    EXPECT_EQ(locked.nameText->text, "?");
    EXPECT_EQ(locked.gradeText->text, "RARE");
    EXPECT_EQ(locked.amountText->text, "x0");
    EXPECT_EQ(locked.combineButtonAmountText->text, "0/5");
    EXPECT_EQ(locked.statsMultiplierText->text, "");
    EXPECT_EQ(locked.statsMultiplierValueText->text, "");
    // A locked card uses its own frame colour, not that of the grade, though the grade text above
    // it stays readable.
    EXPECT_EQ(locked.frame->color, locked.frameLockedColor);
    EXPECT_EQ(locked.equipButton->color, locked.buttonDisabledColor);
    EXPECT_FALSE(Interactable(locked.equipButton));
    EXPECT_EQ(locked.combineButton->color, locked.buttonDisabledColor);
    EXPECT_FALSE(Interactable(locked.combineButton));

    EXPECT_FALSE(cards[2]->combineButton->gameObject()->activeSelf()) << "nothing to combine into";
}

TEST_F(EquippablesPopupTest, CombiningTakesFiveCopiesAndWearsTheNextGrade) {
    struct Case {
        int copies;
        int left;
        bool silhouetteAfter;
    };
    // Each combine costs five copies: 7 leaves 2 and the card stays unlocked, while 5 leaves 0 and
    // the card goes back to a silhouette.
    for (const Case& c : {Case{7, 2, false}, Case{5, 0, true}}) {
        SCOPED_TRACE(c.copies);
        Own(0, c.copies);
        Own(1, 0);
        // Shows that the result is put on even when that replaces something better: grade 2 is
        // worn before the click and grade 1 after it.
        record().equippedEquippables[Category::fishingRod] = Key(*rods[2]);  // higher grade worn
        OpenPopup();
        // Cleared after opening, so the count covers the click alone.
        changes = 0;
        Cards()[0]->CombineButton();
        EXPECT_EQ(Copies(0), c.left);
        EXPECT_EQ(Copies(1), 1);
        EXPECT_EQ(record().equippedEquippables[Category::fishingRod], Key(*rods[1]));
        EXPECT_EQ(changes, 1);
        EquippableCell& first = *Cards()[0];
        // Both remainders, 2 and 0, are below five, so the button must go grey without the popup
        // being reopened.
        EXPECT_EQ(first.combineButton->color, first.buttonDisabledColor);
        EXPECT_FALSE(Interactable(first.combineButton));
        EXPECT_EQ(first.icon->color == engine::Color::black(), c.silhouetteAfter);
        EXPECT_TRUE(Cards()[1]->equippedButton->activeSelf());
        // The next case changes the record by hand; closing here makes it open the popup afresh
        // and draw the new amounts.
        popup->SetActive(false);
    }
}

TEST_F(EquippablesPopupTest, RefusedActionsChangeNothing) {
    OpenPopup();
    // The cards were drawn with 7 copies and the count drops to 4 afterwards. The methods are also
    // called directly, past the buttons' interactable flag, so each refusal has to come from a
    // check inside the action.
    Own(0, 4);
    Cards()[0]->CombineButton();  // too few copies
    Cards()[1]->EquipButton();    // locked
    Cards()[0]->EquipButton();    // already worn
    EXPECT_EQ(Copies(0), 4);
    EXPECT_EQ(record().equippedEquippables[Category::fishingRod], Key(*rods[0]));
    EXPECT_EQ(changes, 0);
}

TEST_F(EquippablesPopupTest, BadgeLightsWhileABetterOneIsOwnedAndEquippingItClearsIt) {
    // The worn rod has grade 0, so a single copy of grade 2 is enough to light the badge.
    Own(2, 1);
    OpenPopup();
    auto* component = popup->GetComponent<EquippablesPopup>();
    EXPECT_TRUE(component->ShouldShowNotificationBadge());
    EXPECT_TRUE(BeamTab()->badge->activeSelf());

    Cards()[2]->EquipButton();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(component->ShouldShowNotificationBadge());
    EXPECT_FALSE(BeamTab()->badge->activeSelf());
    EXPECT_TRUE(Cards()[2]->equippedButton->activeSelf());
    // The rod that was taken off has to offer its equip button again.
    EXPECT_TRUE(Cards()[0]->equipButton->gameObject()->activeSelf());
}

}  // namespace
