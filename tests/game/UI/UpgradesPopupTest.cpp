/*
 * Tests the stat upgrades popup: what its rows show, how a tap or a held press buys levels, which
 * section it opens on and how the shortcut button follows challenges. The fixture registers two
 * stats in config and in the record, builds the popup hidden and logs the engine time of every
 * upgrade event. Gold is changed through the resource manager so that open rows and the badge hear
 * of it. The hold tests step time in frames of 1/60 second, and their expected counts depend on
 * that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ChallengeManager.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/PlayerStats/StaminaStatSO.h"
#include "game/Data/PlayerStats/SummonPowerStatSO.h"
#include "game/Scene/UpgradesPopupBuilder.h"
#include "game/UI/UpgradesPopup/UpgradeStatButton.h"
#include "game/UI/UpgradesPopup/UpgradeStatCell.h"
#include "game/UI/UpgradesPopup/UpgradeStatsPopup.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/UI/ScreensFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
using engine::GameObject;

constexpr float kFrame = 1.0f / 60;

// The popup as the scene builds it, over two stats paid in gold: power 10 (+5 a level) for
// 100 doubling each level, stamina 100 (+10) for 50.
class UpgradesPopupTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::Canvas::screenSize = {1125, 2436};
        gold = &Make<ResourceDataSO>("gold");
        record().resources[Key(*gold)] = 0;
        power = &Stat<SummonPowerStatSO>("Power", PlayerStatType::pullPower, 10, 5, 100, 2);
        stamina = &Stat<StaminaStatSO>("Stamina", PlayerStatType::stamina, 100, 10, 50, 1);
        // The stats must be registered before this call, since the rows are built over them.
        popup = UpgradesPopupBuilder::Build();
        upgradedAt.clear();
        // Storing times and not just a count lets the hold tests measure the gap between two
        // purchases.
        PlayerStatDataSO::OnStatUpgraded.Subscribe([this] { upgradedAt.push_back(engine::Time::time()); });
    }

    // Makes one stat, puts it in config under its type and starts it at level 0 in the record. The
    // price at a level is the base times the growth to that power: 100 with growth 2 gives 100,
    // 200, 400, while growth 1 keeps stamina at 50.
    template <class T>
    T& Stat(const std::string& name, PlayerStatType type, float base, float step, int cost,
            float costGrowth) {
        T& stat = Make<T>(name);
        stat.statName = name;
        stat.statValueBase = base;
        stat.statUpgradeIncrement = step;
        stat.statUpgradeResource = gold;
        stat.costBase = cost;
        stat.costIncrementMultiplier = costGrowth;
        config.playerStats[type] = &stat;
        // The cast makes Key work on the base type, so the level is filed under PlayerStatDataSO
        // and not under the concrete stat class.
        record().playerStatsLevel[Key(static_cast<PlayerStatDataSO&>(stat))] = 0;
        return stat;
    }

    // Reaches a target balance by adding the difference, which may be negative: going from 50 to
    // 40 adds -10. Writing the record directly would change the balance without telling the rows
    // and the badge.
    void SetGold(double amount) {
        const BigNumber held = record().resources[Key(*gold)];
        resources->AddResource(gold, BigNumber(amount) - held);
    }

    // Finds the row of a stat among the shown ones, so the popup has to be open. Returns null if
    // there is none.
    UpgradeStatCell* Cell(PlayerStatDataSO* stat) {
        for (UpgradeStatCell* cell : Shown<UpgradeStatCell>(popup))
            if (cell->stat == stat) return cell;
        return nullptr;
    }
    // The press events are on the Button that shares an object with the UpgradeStatButton,
    // somewhere below the row. The row must not be null.
    static engine::Button* UpgradeButton(UpgradeStatCell* cell) {
        return cell->gameObject()
            ->GetComponentInChildren<UpgradeStatButton>()
            ->GetComponent<engine::Button>();
    }

    ResourceDataSO* gold = nullptr;
    PlayerStatDataSO* power = nullptr;
    PlayerStatDataSO* stamina = nullptr;
    GameObject* popup = nullptr;
    std::vector<float> upgradedAt;
};

// Starts with 150 gold, enough for either stat, then buys one power level and lowers the balance
// step by step to see each row get its cover.
TEST_F(UpgradesPopupTest, CellsShowLevelValuesCostAndCoverWhatCannotBeAfforded) {
    SetGold(150);
    popup->SetActive(true);
    UpgradeStatCell* powerCell = Cell(power);
    UpgradeStatCell* staminaCell = Cell(stamina);
    ASSERT_TRUE(powerCell && staminaCell);
    EXPECT_EQ(Shown<UpgradeStatCell>(popup).size(), 2u);  // the template stays hidden

    struct Row {
        UpgradeStatCell* cell;
        const char* level;
        const char* values;
        const char* cost;
        bool covered;
    };
    // Compares whole rows, so a purchase in one row that disturbs the other is caught as well. The
    // stat name in the messages tells which row failed.
    auto check = [](const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            EXPECT_EQ(r.cell->statNameText->text, r.cell->stat->statName);
            EXPECT_EQ(r.cell->statLevelText->text, r.level) << r.cell->stat->statName;
            EXPECT_EQ(r.cell->statValuesText->text, r.values) << r.cell->stat->statName;
            EXPECT_EQ(r.cell->statUpgradeCostText->text, r.cost) << r.cell->stat->statName;
            EXPECT_EQ(r.cell->upgradeButtonDisabled->activeSelf(), r.covered) << r.cell->stat->statName;
        }
    };
    check({{powerCell, "Lv.1", "10->15", "100", false}, {staminaCell, "Lv.1", "100->110", "50", false}});

    // A tap on the button buys one level; the row moves one step and the price doubles.
    engine::Button* button = UpgradeButton(powerCell);
    // The purchase happens on the press; the release keeps it from repeating.
    button->onPointerDown.Invoke();
    button->onPointerUp.Invoke();
    EXPECT_EQ(power->GetStatLevel(SaveLoadManager::LiveRecord()), 1);
    EXPECT_EQ(record().resources[Key(*gold)], BigNumber(50));
    // 50 gold are left. Power now costs 200 and is covered, while stamina at exactly 50 stays
    // open: a balance equal to the price is enough. The level is 1 in the record and "Lv.2" on the
    // row.
    check({{powerCell, "Lv.2", "15->20", "200", true}, {staminaCell, "Lv.1", "100->110", "50", false}});

    SetGold(40);
    check({{powerCell, "Lv.2", "15->20", "200", true}, {staminaCell, "Lv.1", "100->110", "50", true}});
    // Invoking the event skips the cover, so the button must check the price itself. Nothing is
    // bought and no press animation is triggered.
    UpgradeButton(staminaCell)->onPointerDown.Invoke();  // through the cover: refused, no press look
    EXPECT_EQ(stamina->GetStatLevel(SaveLoadManager::LiveRecord()), 0);
    EXPECT_EQ(staminaCell->gameObject()->GetComponentInChildren<UpgradeStatButton>()->pressedTriggers, 0);
}

// Held with gold for exactly three levels: one at the press, one 0.2 s later, one a frame
// sooner after that, then it stops by itself and stays stopped.
TEST_F(UpgradesPopupTest, HoldingRepeatsFasterAndStopsWhenUnaffordable) {
    // Prices double from 100, so 700 gold pays for three levels and leaves 0 for the fourth at
    // 800.
    SetGold(100 + 200 + 400);
    popup->SetActive(true);
    engine::Button* button = UpgradeButton(Cell(power));
    Frames(1);
    const float pressedAt = engine::Time::time();
    button->onPointerDown.Invoke();
    // At 60 frames a second the purchases fall at about frames 0, 12 and 23. The rest of the
    // second shows that no fourth one follows.
    Frames(60, kFrame);
    ASSERT_EQ(upgradedAt.size(), 3u);
    // The first level is bought inside the press itself, before any frame passes.
    EXPECT_FLOAT_EQ(upgradedAt[0], pressedAt);
    const float first = upgradedAt[1] - upgradedAt[0], second = upgradedAt[2] - upgradedAt[1];
    // Repeats can happen just on a frame, so the first gap may be off by one frame. The second is
    // measured against the first and needs no such margin.
    EXPECT_NEAR(first, 0.2f, kFrame + 1e-4f);
    EXPECT_NEAR(second, first - kFrame, 1e-4f);
    EXPECT_EQ(Cell(power)->gameObject()->GetComponentInChildren<UpgradeStatButton>()->pressedTriggers, 3);

    // The fourth level at 800 is affordable now, so the unchanged count shows that the hold does
    // not start again by itself.
    SetGold(10000);  // still held, but the routine ended: a new press is needed
    Frames(30, kFrame);
    EXPECT_EQ(upgradedAt.size(), 3u);
}

TEST_F(UpgradesPopupTest, ReleasingStopsAtOnce) {
    SetGold(100000);
    popup->SetActive(true);
    engine::Button* button = UpgradeButton(Cell(power));
    // 6 frames are 0.1 s, short of the first repeat at 0.2 s, so one level is bought. 15 frames
    // are 0.25 s, past that repeat but before the next at about frame 23, so two are. The gold
    // covers all three levels, so the release is what stops the buying.
    for (int heldFrames : {6, 15}) {  // released before, and between, the repeats
        upgradedAt.clear();
        button->onPointerDown.Invoke();
        Frames(heldFrames, kFrame);
        button->onPointerUp.Invoke();
        Frames(60, kFrame);
        EXPECT_EQ(upgradedAt.size(), heldFrames < 12 ? 1u : 2u) << heldFrames;
    }
}

// Leaves the popup on another section, closes it and opens it again. Two opens and one close are
// expected, so switching sections must not count as opening.
TEST_F(UpgradesPopupTest, AlwaysOpensOnTheUpgradesSection) {
    auto* upgradeStats = popup->GetComponent<UpgradeStatsPopup>();
    int opened = 0, closed = 0;
    UpgradeStatsPopup::OnPopupOpened.Subscribe([&] { ++opened; });
    UpgradeStatsPopup::OnPopupClosed.Subscribe([&] { ++closed; });
    popup->SetActive(true);
    upgradeStats->OpenSection(UpgradeStatsPopup::Section::myInfo);
    EXPECT_FALSE(upgradeStats->sections[UpgradeStatsPopup::Section::upgrades]->activeSelf());
    upgradeStats->ClosePopupButton();
    popup->SetActive(true);
    EXPECT_TRUE(upgradeStats->sections[UpgradeStatsPopup::Section::upgrades]->activeSelf());
    EXPECT_FALSE(upgradeStats->sections[UpgradeStatsPopup::Section::myInfo]->activeSelf());
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 1);
}

// The UP! shortcut over the play field opens the popup as its tab does: never during a
// challenge, and out of sight while one runs.
TEST_F(UpgradesPopupTest, ShortcutFollowsTheUpgradesTabRules) {
    auto* challenges = GameObject::Create("challenges")->AddComponent<ChallengeManager>();
    // The challenge manager exists before the shortcut is built. The shortcut sits on a canvas of
    // its own, apart from the popup it opens.
    engine::Canvas* hud = engine::Canvas::Create("hud");
    UpgradesPopupBuilder::BuildHudButton(&hud->transform(), popup);
    GameObject* shortcut = Child(hud->gameObject(), "UpgradesButton");
    ASSERT_NE(shortcut, nullptr);
    GameObject* badge = Child(shortcut, "Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->activeSelf());
    // The badge was off with 0 gold and comes on at 60, because stamina costs 50. The popup has
    // stayed closed, so the badge does not need its rows to be shown.
    SetGold(60);  // stamina is affordable
    EXPECT_TRUE(badge->activeSelf());

    // Sets both the flag and the event: the flag is the state code can ask for, the event is what
    // tells the shortcut to hide.
    challenges->challengeStarted = true;
    RaiseEvent(ChallengeManager::OnChallengeStarted, nullptr, MatchMode::normal);
    EXPECT_FALSE(shortcut->activeInHierarchy());
    // Clicking a hidden button is done on purpose. The handler must refuse by itself and not rely
    // on being out of sight.
    shortcut->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(popup->activeSelf());

    challenges->challengeStarted = false;
    RaiseEvent(ChallengeManager::OnChallengeEnded, nullptr, nullptr, false);
    EXPECT_TRUE(shortcut->activeInHierarchy());
    shortcut->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(popup->activeSelf());
}
}  // namespace
