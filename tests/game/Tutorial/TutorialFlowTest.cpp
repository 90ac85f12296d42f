/*
 * Runs the tutorial manager over short phase lists made in memory and checks which phase is
 * current, what is saved, what is reported and how the overlay treats its target. A test first
 * lists its phases and sets the record, then calls StartTutorial, because the manager picks its
 * starting phase in that first frame. Taps then move it on through the phases' static event, and
 * Overlay reads whatever the current phase shows. Table tests call TearDown and SetUp for each
 * case, so pointers from one case are not valid in the next.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Tutorial/Phases/TutorialPhase_Energy.h"
#include "game/Tutorial/Phases/TutorialPhase_Stamina.h"
#include "game/Tutorial/Phases/TutorialPhase_WaitForChallengeAvailable.h"
#include "game/Tutorial/TutorialUI_BarFocus.h"
#include "game/Tutorial/TutorialUI_Base.h"
#include "game/UI/Settings/SettingsPopup.h"
#include "tests/game/Tutorial/TutorialFixture.h"

namespace {
using Strings = std::vector<std::string>;

class TutorialFlowTest : public TutorialFixture {
protected:
    // Three phases that each end on a tap; the last may be flagged.
    void ThreeTaps(bool lastSaves) {
        // Finishing a stores index 1. Finishing b moves the manager to 2 but leaves the record at
        // 1, so the two indices differ while c runs.
        Phase<TutorialPhase_Energy>("a", true);
        Phase<TutorialPhase_Energy>("b", false);
        Phase<TutorialPhase_Energy>("c", lastSaves);
    }
    // Raises the static event directly, so it also ends phases that have no overlay and therefore
    // no button to press.
    static void Tap() { TutorialPhase_Energy::ContinueTapped(); }

    // Looked up anew on each call because the overlay changes with the phase. Null when none is
    // up, as after the last phase, so tests assert on it before using it.
    TutorialUI_Base* Overlay() const {
        engine::GameObject* ui = manager->CurrentTutorialUI();
        return ui ? ui->GetComponent<TutorialUI_Base>() : nullptr;
    }
};

// With three phases, index 3 is one past the last and means finished. A level without saved
// progress, or allUnlocked, skips straight there; a level with saved progress resumes instead.
TEST_F(TutorialFlowTest, StartDependsOnSavedPhasePlayerLevelAndAllUnlocked) {
    struct Case {
        const char* what;
        int saved, level;
        bool allUnlocked, lastSaves;
        int current;
        Strings events;
        // A skip is stored only when the last phase is flagged: the same start at level 1 leaves 3
        // in the record with the flag and 0 without it.
        int savedAfter;
    };
    const Case cases[] = {
        {"new player", 0, 0, false, true, 0, {"a"}, 0},
        {"resumes the saved phase", 1, 4, false, true, 1, {"b"}, 1},
        {"levels without progress, last flagged", 0, 1, false, true, 3, {}, 3},
        {"levels without progress, last not flagged", 0, 1, false, false, 3, {}, 0},
        {"all unlocked", 1, 0, true, true, 3, {}, 3},
        {"all unlocked, new player", 0, 0, true, false, 3, {}, 0},
        {"all unlocked, levels and progress", 2, 5, true, true, 3, {}, 3},
        {"already finished", 3, 0, false, true, 3, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each case tears that down first; the final
        // TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        ThreeTaps(c.lastSaves);
        config.allUnlocked = c.allUnlocked;
        // The record has to be filled before StartTutorial, which reads it to choose the phase.
        record().currentTutorialPhase = c.saved;
        record().playerLevel = c.level;
        StartTutorial();
        EXPECT_EQ(manager->currentTutorialPhase, c.current);
        EXPECT_EQ(PhaseEvents(), c.events);
        EXPECT_EQ(record().currentTutorialPhase, c.savedAfter);
        // One listener means the expected phase really runs; none means the skip did not start a
        // phase on its way to the end.
        EXPECT_EQ(TutorialPhase_Energy::ButtonClicked.Count(), c.events.empty() ? 0u : 1u);
    }
}

TEST_F(TutorialFlowTest, OnlyFlaggedPhasesAreSavedAndARestartRunsAnUnflaggedPhaseAgain) {
    ThreeTaps(true);
    StartTutorial();
    Tap();
    EXPECT_EQ(manager->currentTutorialPhase, 1);
    // The saved number is the phase to run next, not the one just finished.
    EXPECT_EQ(record().currentTutorialPhase, 1);
    EXPECT_TRUE(saves->IsDirty());
    Tap();
    EXPECT_EQ(manager->currentTutorialPhase, 2);
    EXPECT_EQ(record().currentTutorialPhase, 1) << "b is not flagged";

    // Quitting: the running phase lets go of its event without advancing.
    engine::GameObject::Destroy(manager->gameObject());
    Frame();
    EXPECT_EQ(TutorialPhase_Energy::ButtonClicked.Count(), 0u);
    EXPECT_EQ(record().currentTutorialPhase, 1);

    // PhaseEvents reads everything recorded so far, so without this the list would still hold a
    // and b from the first run.
    ZTAnalytics::ClearRecorded();
    StartTutorial();
    // The manager had reached 2, but the record says 1, so b runs a second time.
    EXPECT_EQ(manager->currentTutorialPhase, 1);
    EXPECT_EQ(PhaseEvents(), Strings{"b"});
    Tap();
    Tap();
    EXPECT_TRUE(manager->IsFinished());
    // Finishing c, which is flagged, stores 3 and so covers the unflagged b as well.
    EXPECT_EQ(record().currentTutorialPhase, 3);
    Tap();  // nothing listens any more
    EXPECT_EQ(manager->currentTutorialPhase, 3);
}

// A phase is reported after its start returns. Here wait ends during its start, so the manager
// starts and reports next before wait's own start returns and reports.
TEST_F(TutorialFlowTest, APhaseEndingInsideItsStartLetsTheNextOneStartAndReportFirst) {
    Phase<TutorialPhase_Energy>("tap");
    Phase<TutorialPhase_WaitForChallengeAvailable>("wait");  // nothing asked: available at once
    Phase<TutorialPhase_Energy>("next", false, TutorialBuilder::baseOverlay);
    StartTutorial();
    Tap();
    EXPECT_EQ(PhaseEvents(), (Strings{"tap", "next", "wait"}));
    // The index must still be 2 once wait's start has unwound; advancing twice or falling back to
    // 1 would show here.
    EXPECT_EQ(manager->currentTutorialPhase, 2);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->phase()->name, "next");
    // Exactly one listener: tap has unsubscribed and next has subscribed.
    EXPECT_EQ(TutorialPhase_Energy::ButtonClicked.Count(), 1u);
}

TEST_F(TutorialFlowTest, AMissingTargetIsLoggedAndThePhaseRunsWithoutHighlight) {
    auto& phase = Phase<TutorialPhase_Energy>("energy", false, TutorialBuilder::baseOverlay);
    phase.showHand = true;
    phase.handPosType = TutorialPhaseSO::PosType::relative;
    phase.handPos = {10, 20};
    StartTutorial();  // no HUD in the scene
    Frame(3);
    TutorialUI_Base* ui = Overlay();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->container->activeSelf());
    // Relative offsets need a target. With none, (10, 20) is taken as the position itself.
    EXPECT_EQ(ui->hand()->anchoredPosition, (engine::Vector2{10, 20})) << "placed as if absolute";
    // The hand gets a canvas of its own only to rise above a lifted target, so here it has none.
    EXPECT_EQ(ui->hand()->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_TRUE(Logged("energy")) << "the phase is named";
    EXPECT_TRUE(Logged("running without highlight"));

    Tap();
    EXPECT_EQ(manager->currentTutorialPhase, 1);
    EXPECT_EQ(manager->CurrentTutorialUI(), nullptr);
}

// The handPos is left at its default, so a relative hand lands on the centre of the bar.
TEST_F(TutorialFlowTest, TheTargetIsLiftedAboveTheOverlayAndTouchableOnlyWhenClickable) {
    for (bool clickable : {false, true}) {
        SCOPED_TRACE(clickable ? "clickable" : "not clickable");
        TearDown();
        SetUp();
        BuildHud();
        auto& phase = Phase<TutorialPhase_Energy>("energy", false, TutorialBuilder::baseOverlay);
        // The background must be on, since it is what catches the touch at the bar's centre when
        // the bar is not clickable.
        phase.showBackground = phase.showHand = true;
        phase.targetClickable = clickable;
        phase.handPosType = TutorialPhaseSO::PosType::relative;
        StartTutorial();
        Frame(3);

        engine::GameObject* bar = hud->enemyHpBarContainer;
        auto* lifted = bar->GetComponent<engine::Canvas>();
        ASSERT_NE(lifted, nullptr);
        EXPECT_TRUE(lifted->overrideSorting);
        // The HUD canvas sorts at 10, so the bar needs its own order of 99 to rise above the
        // overlay, and the hand takes 100 to stay in front of the bar.
        EXPECT_EQ(lifted->sortingOrder, 99);
        // A lifted bar without a raycaster is drawn on top but lets the touch go to the background
        // behind it.
        EXPECT_EQ(bar->GetComponent<engine::GraphicRaycaster>() != nullptr, clickable);
        auto* handCanvas = Overlay()->hand()->GetComponent<engine::Canvas>();
        ASSERT_NE(handCanvas, nullptr);
        EXPECT_EQ(handCanvas->sortingOrder, 100);
        const engine::Vector2 barCentre = bar->GetComponent<engine::RectTransform>()->WorldRect().center();
        EXPECT_NEAR(Overlay()->hand()->WorldRect().center().x, barCentre.x, 0.5f)
            << "relative (0, 0): on the target";
        EXPECT_NEAR(Overlay()->hand()->WorldRect().center().y, barCentre.y, 0.5f);

        auto hits = engine::EventSystem::RaycastAll(barCentre);
        ASSERT_FALSE(hits.empty());
        // The first hit is the topmost one, the object that would receive the touch.
        EXPECT_EQ(hits.front()->gameObject()->name, clickable ? "hpBar" : "Background");

        Tap();
        Frame();
        EXPECT_EQ(bar->GetComponent<engine::Canvas>(), nullptr) << "highlight removed at the end";
        EXPECT_EQ(bar->GetComponent<engine::GraphicRaycaster>(), nullptr);
        hits = engine::EventSystem::RaycastAll(barCentre);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front()->gameObject()->name, "hpBar") << "overlay gone";
    }
}

TEST_F(TutorialFlowTest, WithoutDelayContentsShowAtOnceWhileTheBackgroundFadesIn) {
    for (bool background : {true, false}) {
        SCOPED_TRACE(background ? "with background" : "without background");
        TearDown();
        SetUp();
        auto& phase = Phase<TutorialPhase_Energy>("energy", false, TutorialBuilder::baseOverlay);
        phase.showBackground = background;
        StartTutorial();
        TutorialUI_Base* ui = Overlay();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->background->activeSelf(), background);
        // Even with no delay the contents are still hidden after the first frame; they show within
        // the next 0.15 seconds.
        EXPECT_FALSE(ui->container->activeSelf());
        EXPECT_EQ(ui->backgroundAlpha, 0.7f);
        // The first stop, at 0.15 seconds, lies inside the fade; the second, at about 0.45
        // seconds, lies after it. The casts round down to whole frames.
        Frame(static_cast<int>(0.15f / dt));
        auto* image = ui->background->GetComponent<engine::Image>();
        if (background) {
            EXPECT_LT(image->color.a, 0.7f) << "fading";
        }
        EXPECT_TRUE(ui->container->activeSelf()) << "delay 0: contents without a pause";
        Frame(static_cast<int>(0.3f / dt));
        // Checked in both cases: without a background the object stays inactive, but its image
        // still has the full alpha of 0.7.
        EXPECT_NEAR(image->color.a, 0.7f, 1e-4f);
        EXPECT_EQ(ui->background->activeSelf(), background);
    }
}

TEST_F(TutorialFlowTest, BarOverlaysEnlargeTheirBarOfferContinueLateAndRestoreTheBar) {
    struct Case {
        const char* overlay;
        float factor;
    };
    for (const Case& c :
         {Case{TutorialBuilder::energyOverlay, 1.5f}, Case{TutorialBuilder::staminaOverlay, 1.1f}}) {
        SCOPED_TRACE(c.overlay);
        TearDown();
        SetUp();
        BuildPlay();
        BuildHud();
        // The factor tells the rows apart. The exact comparison holds because both sides are the
        // same literal.
        const bool energy = c.factor == 1.5f;
        if (energy)
            Phase<TutorialPhase_Energy>("bar", false, c.overlay);
        else
            Phase<TutorialPhase_Stamina>("bar", false, c.overlay);
        engine::GameObject* bar = energy ? hud->enemyHpBarContainer : hud->staminaBar;
        // Narrow enough that even enlarged at scale 2 it fits the screen.
        bar->GetComponent<engine::RectTransform>()->SetSize({300, 80});
        // Starting at 2 rather than 1 shows that the factor multiplies the existing scale: 2 * 1.5
        // gives 3 for energy and 2 * 1.1 gives 2.2 for stamina.
        bar->transform().localScale = {2, 2, 1};
        StartTutorial();
        auto* ui = dynamic_cast<TutorialUI_BarFocus*>(Overlay());
        ASSERT_NE(ui, nullptr);
        Frame(static_cast<int>(1.0f / dt));
        EXPECT_EQ(ui->hpBarOriginalScale, 2);
        EXPECT_NEAR(bar->transform().localScale.x, 2 * c.factor, 1e-3f);
        EXPECT_NEAR(bar->transform().localScale.z, 2 * c.factor, 1e-3f) << "all three axes";
        EXPECT_FALSE(ui->tapToContinue->activeSelf()) << "not before 2.5 seconds";
        // Together with the first second this makes about 2.6 seconds, just past the 2.5 at which
        // the button appears.
        Frame(static_cast<int>(1.6f / dt));
        ASSERT_TRUE(ui->tapToContinue->activeSelf());

        ui->TapToContinueButton();
        EXPECT_EQ(manager->currentTutorialPhase, 1);
        // The bar shrinks back over time and after its phase has ended, so the check waits half a
        // second.
        Frame(static_cast<int>(0.5f / dt));
        EXPECT_NEAR(bar->transform().localScale.x, 2, 1e-3f);
    }
}

TEST_F(TutorialFlowTest, ABarOverlayLeftBeforeItEnlargedLeavesTheBarAlone) {
    BuildHud();
    Phase<TutorialPhase_Energy>("bar", false, TutorialBuilder::energyOverlay);
    StartTutorial();
    Tap();  // before the contents showed: nothing recorded to go back to
    // As long as the restore is given in the test above, so a scale wrongly restored from an unset
    // value would show by now.
    Frame(static_cast<int>(0.5f / dt));
    EXPECT_EQ(hud->enemyHpBarContainer->transform().localScale.x, 1);
}
TEST_F(TutorialFlowTest, AnEnlargedBarStopsAtTheScreenEdges) {
    // The screen is 1125 wide with 24 kept free on each side: 1077 for the bar.
    struct Case {
        const char* what;
        float width, x;
        float scale;
    };
    // The bar wants 1.5 but gets the largest scale that fits. At 900 wide that is 1077 / 900,
    // about 1.197. At x = 200 the right edge has 562.5 - 24 - 200 = 338.5 for a half width of 300,
    // about 1.128. At 1200 the fit would be below 1, and the bar is not shrunk.
    const Case cases[] = {
        {"room to spare", 300, 0, 1.5f},
        {"as wide as the screen allows", 900, 0, 1077.0f / 900},
        {"off centre, the near edge limits", 600, 200, (562.5f - 24 - 200) / 300},
        {"already too wide: left as it is", 1200, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        BuildPlay();
        BuildHud();
        Phase<TutorialPhase_Energy>("bar", false, TutorialBuilder::energyOverlay);
        engine::GameObject* bar = hud->enemyHpBarContainer;
        auto* rect = bar->GetComponent<engine::RectTransform>();
        rect->SetSize({c.width, 80});
        rect->anchoredPosition = {c.x, 900};
        StartTutorial();
        Frame(static_cast<int>(1.0f / dt));
        EXPECT_NEAR(bar->transform().localScale.x, c.scale, 1e-3f);
    }
}

TEST_F(TutorialFlowTest, TextBoxAndHandStayOnScreenWhereverTheyAreDesigned) {
    using Pos = TutorialPhaseSO::PosType;
    struct Case {
        const char* what;
        Pos type;
        engine::Vector2 text, hand;
    };
    // The absolute rows lie far outside the screen. In the relative row the target's centre is at
    // x = -500, so the text would be centred at -750, beyond the left edge at -562.5.
    const Case cases[] = {
        {"far right and up", Pos::absolute, {2000, 1500}, {900, 1300}},
        {"far left and down", Pos::absolute, {-2000, -1500}, {-700, -1300}},
        {"beside a target at the edge", Pos::relative, {-250, -260}, {0, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        BuildHud();
        auto* target = hud->enemyHpBarContainer->GetComponent<engine::RectTransform>();
        target->SetSize({100, 100});
        target->anchoredPosition = {-500, 900};
        auto& phase = Phase<TutorialPhase_Energy>("energy", false, TutorialBuilder::baseOverlay);
        phase.showHand = true;
        phase.tutorialTextPosType = phase.handPosType = c.type;
        phase.tutorialTextPos = c.text;
        phase.handPos = c.hand;
        StartTutorial();
        Frame(3);
        TutorialUI_Base* ui = Overlay();
        ASSERT_NE(ui, nullptr);
        const engine::Rect area = ui->ScreenArea(TutorialUI_Base::screenMargin);
        // Half a unit of tolerance on each side absorbs rounding in the world rectangles.
        auto inside = [&area](engine::Rect r) {
            return r.x >= area.x - 0.5f && r.y >= area.y - 0.5f &&
                   r.x + r.width <= area.x + area.width + 0.5f &&
                   r.y + r.height <= area.y + area.height + 0.5f;
        };
        EXPECT_TRUE(inside(ui->tutorialText->WorldRect()));
        EXPECT_TRUE(inside(ui->hand()->WorldRect()));
        // The hand's picture is offset from the hand; it stays on screen too.
        auto* picture =
            ui->hand()->transform().GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
        EXPECT_TRUE(inside(picture->WorldRect()));
    }
}

TEST_F(TutorialFlowTest, AnUndimmedHintStepsAsideWhileAPopupIsOpen) {
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "dimmed" : "undimmed");
        TearDown();
        SetUp();
        engine::GameObject* popup = engine::GameObject::Create("settings");
        popup->AddComponent<SettingsPopup>();
        // The popup starts closed so that the hint is seen showing first, and a later change can
        // be put down to the popup.
        popup->SetActive(false);
        auto& phase = Phase<TutorialPhase_Energy>("hint", false, TutorialBuilder::baseOverlay);
        phase.showBackground = background;
        StartTutorial();
        Frame(2);
        TutorialUI_Base* ui = Overlay();
        ASSERT_NE(ui, nullptr);
        ASSERT_TRUE(ui->container->activeSelf());
        popup->SetActive(true);
        Frame();
        // Undimmed, the contents must be hidden one frame after the popup opens; dimmed, they
        // stay.
        EXPECT_EQ(ui->container->activeSelf(), background) << "a dimmed overlay keeps popups shut anyway";
        popup->SetActive(false);
        Frame();
        EXPECT_TRUE(ui->container->activeSelf());
    }
}
}  // namespace
