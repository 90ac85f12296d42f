/*
 * Checks the shared parts of the interface one at a time: toasts, UI groups, popup slide-in, tab
 * buttons, HUD texts, the bank button and scroll focus. Each test builds the small hierarchy it
 * needs by hand under one canvas, without the scene builders. Where a component reads its
 * references on waking, its object is kept inactive until the fields are set and then switched on.
 * Time moves by whole frames through RunFor, and game events are raised directly instead of
 * playing the modes that cause them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/BankModeManager.h"
#include "game/ChallengeManager.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/UI/GenericPopup.h"
#include "game/UI/Hud/BankModeButton.h"
#include "game/UI/Hud/Hud.h"
#include "game/UI/ScrollViewFocusFunctions.h"
#include "game/UI/TabBar/TabBar_UpgradePopupButton.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/UI/UIManager.h"
#include "game/Utility/BigNumber/NumberFormat.h"
#include "tests/game/SceneFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
using engine::Color;
using engine::GameObject;

// Frame time in seconds, at sixty frames a second.
constexpr float kFrame = 1.0f / 60;

// Runs whole frames until the time is reached, so it can overshoot by part of a frame. Limits
// checked after it need a margin wider than that.
void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine::Scene::Frame(kFrame);
}

// Creates a rect of fixed size anchored to the middle of its parent, so anchoredPosition is
// measured from the parent's centre.
engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 size) {
    auto* r = GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    r->SetAnchor({0.5f, 0.5f}, size);
    return r;
}

// A popup whose badge answer the test sets by hand, so tab buttons can be checked without real
// upgrades behind them.
class FakePopup : public GenericPopup {
public:
    bool badge = false;
    bool ShouldShowNotificationBadge() override { return badge; }
};

class InterfaceShellTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The screen size is set before the canvas is created, so the canvas starts from a known
        // height.
        engine::Canvas::screenSize = {1125, 2436};
        canvas = engine::Canvas::Create("Canvas");
    }
    engine::Canvas* canvas = nullptr;
};

// Toasts: the newest replaces the one shown, and the replaced one's end never hides it.
TEST_F(InterfaceShellTest, SecondToastReplacesFirstAndKeepsItsFullTime) {
    GameObject* holder = GameObject::Create("Toast");
    // Inactive until the box, text and colours are assigned; waking then finds them and hides the
    // box.
    holder->SetActive(false);
    auto* toast = holder->AddComponent<ToastMessageUI>();
    auto* box = Rect("Box", &canvas->transform(), {900, 110});
    box->gameObject()->AddComponent<engine::Image>();
    toast->toastMessage = box;
    toast->toastMessageText =
        Rect("Text", &box->transform(), {900, 110})->gameObject()->AddComponent<engine::Text>();
    const Color success{0, 1, 0, 1}, error{1, 0, 0, 1}, warning{1, 0.5f, 0, 1};
    toast->toastMessageColorConfig.Add(ToastMessageUI::Type::success, success);
    toast->toastMessageColorConfig.Add(ToastMessageUI::Type::error, error);
    toast->toastMessageColorConfig.Add(ToastMessageUI::Type::warning, warning);
    holder->SetActive(true);
    EXPECT_FALSE(box->gameObject()->activeSelf());

    toast->ScheduleToastMessage("first", ToastMessageUI::Type::warning);
    RunFor(1.9f);  // first would end at 2.1 s
    EXPECT_LT(box->anchoredPosition.y, -300);
    // The second toast starts at 1.9 s and so ends at about 4.0 s. The waits below look at about
    // 2.9 s, after the first one's end at 2.1 s, and at about 4.2 s.
    toast->ScheduleToastMessage("second", ToastMessageUI::Type::error);
    engine::Scene::Frame(kFrame);
    EXPECT_GT(box->anchoredPosition.y, -100);  // jumped back to the top and drops again
    EXPECT_EQ(box->GetComponent<engine::Image>()->color, error);
    EXPECT_EQ(toast->toastMessageText->text, "second");
    RunFor(1.0f);
    EXPECT_TRUE(box->gameObject()->activeSelf());  // the first's end passed without hiding it
    RunFor(1.3f);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

TEST_F(InterfaceShellTest, GroupsFollowTheirActiveState) {
    config.uiActiveState.Add(UIType::tabBar, true);
    config.uiActiveState.Add(UIType::feverBar, false);
    GameObject* tabBar = GameObject::Create("TabBar");
    GameObject* feverBar = GameObject::Create("FeverBar");
    GameObject* holder = GameObject::Create("UI");
    holder->SetActive(false);
    auto* manager = holder->AddComponent<UIManager>();
    manager->uiObjects.Add(UIType::tabBar, tabBar);
    manager->uiObjects.Add(UIType::feverBar, feverBar);
    // Switching the holder on wakes the manager, which then applies the configured states. Both
    // groups start active, so feverBar shows that it really turns one off.
    holder->SetActive(true);
    EXPECT_TRUE(tabBar->activeSelf());
    EXPECT_FALSE(feverBar->activeSelf());
}

// Popup slide-in: from below the canvas to the resting place, once per opening.
TEST_F(InterfaceShellTest, PopupSlidesInFromBelowEachTimeItOpens) {
    GameObject* root = GameObject::Create("Popup", &canvas->transform());
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    auto* window = Rect("Window", &root->transform(), {800, 1000});
    // The resting place is off centre, so a slide that simply ended at 0 would fail.
    window->anchoredPosition = {0, 50};
    auto* popup = root->AddComponent<FakePopup>();
    popup->popup = window;
    root->SetActive(true);
    const float canvasHeight = canvas->rectTransform()->size().y;
    // Half the canvas height down reaches its bottom edge, and another 500, half the window's
    // height, puts the whole window below it.
    EXPECT_FLOAT_EQ(window->anchoredPosition.y, -0.5f * canvasHeight - 500);
    RunFor(0.6f);
    EXPECT_NEAR(window->anchoredPosition.y, 50, 0.01f);
    root->SetActive(true);  // already open: nothing moves
    EXPECT_NEAR(window->anchoredPosition.y, 50, 0.01f);
    // Closing and opening again must restart the slide from below the canvas, without losing the
    // resting place it had.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_LT(window->anchoredPosition.y, -1000);
}

// Tab buttons: hidden while a challenge or bank mode runs; the badge follows the popup.
TEST_F(InterfaceShellTest, TabButtonHidesDuringModesAndRefreshesItsBadge) {
    GameObject* popupObject = GameObject::Create("Popup");
    // The popup stays closed until the end of the test: the tab has to get the badge answer from
    // an inactive popup.
    popupObject->SetActive(false);
    auto* popup = popupObject->AddComponent<FakePopup>();
    GameObject* tab = GameObject::Create("Tab");
    tab->SetActive(false);
    auto* button = tab->AddComponent<TabBar_UpgradePopupButton>();
    button->popupToOpen = popupObject;
    button->badge = GameObject::Create("Badge", &tab->transform());
    tab->SetActive(true);
    EXPECT_FALSE(button->badge->activeSelf());
    popup->badge = true;
    // Changing the flag tells nobody; the tab asks the popup again when resources are updated.
    RaiseEvent(ResourcesManager::OnResourcesUpdated);
    EXPECT_TRUE(button->badge->activeSelf());

    RaiseEvent(ChallengeManager::OnChallengeStarted, nullptr, MatchMode::normal);
    EXPECT_FALSE(tab->activeSelf());
    // The tab is inactive at this moment and still has to hear the event. If it stopped listening
    // when hidden, it could not come back.
    RaiseEvent(ChallengeManager::OnChallengeEnded, nullptr, nullptr, true);
    EXPECT_TRUE(tab->activeSelf());
    RaiseEvent(BankModeManager::OnBankModeStarted);
    EXPECT_FALSE(tab->activeSelf());
    RaiseEvent(BankModeManager::OnBankModeEnded);
    EXPECT_TRUE(tab->activeSelf());

    button->OpenPopupButton();
    EXPECT_TRUE(popupObject->activeSelf());
}

TEST_F(InterfaceShellTest, HudTexts) {
    GameObject* holder = GameObject::Create("Hud", &canvas->transform());
    holder->SetActive(false);
    auto* hud = holder->AddComponent<Hud>();
    auto label = [&](const char* n) {
        return Rect(n, &holder->transform(), {100, 50})->gameObject()->AddComponent<engine::Text>();
    };
    auto image = [&](const char* n) {
        auto* i = Rect(n, &holder->transform(), {100, 50})->gameObject()->AddComponent<engine::Image>();
        i->type = engine::Image::Type::filled;
        return i;
    };
    hud->enemyHpBar = image("bar");
    hud->enemyHpText = label("hp");
    hud->staminaBarFill = image("stamina");
    hud->staminaBarFillText = label("staminaText");
    holder->SetActive(true);

    struct Case {
        float progress;
        const char* text;
    };
    // 0.4567 is 45.67 percent and rounds to 45.7, while 1.7 is past the full bar and is held at
    // 100.
    for (Case c : {Case{0.4567f, "45.7%"}, Case{1.7f, "100.0%"}, Case{0, "0.0%"}}) {
        hud->UpdateBar(c.progress);
        EXPECT_EQ(hud->enemyHpText->text, c.text) << c.progress;
    }
    // The text rounds 12.4 to 12, and the last argument switches the fill to the exhausted colour.
    hud->UpdateStaminaBar(BigNumber(12.4), BigNumber(100), 0.124f, true);
    EXPECT_EQ(hud->staminaBarFillText->text, "12/100");
    EXPECT_EQ(hud->staminaBarFill->color, hud->staminaBarExhaustColor);

    // Shown every frame: the text follows each number alone, and the separator.
    struct Stamina {
        double fill, max;
        const char* separator;
        const char* text;
    };
    // Each row differs from the one before in a single value: fill, maximum, separator, fill,
    // separator. Text kept from the previous row because one of the three was not compared would
    // show up as a wrong string.
    for (Stamina c : {Stamina{12.4, 100, ".", "12/100"}, Stamina{12.6, 100, ".", "13/100"},
                      Stamina{12.6, 2500, ".", "13/2.5K"}, Stamina{12.6, 2500, ",", "13/2,5K"},
                      Stamina{1500, 2500, ",", "1,5K/2,5K"}, Stamina{1500, 2500, ".", "1.5K/2.5K"}}) {
        NumberFormat::SetDecimalSeparator(c.separator);
        hud->UpdateStaminaBar(BigNumber(c.fill), BigNumber(c.max), 0.5f, false);
        EXPECT_EQ(hud->staminaBarFillText->text, c.text) << c.fill << " " << c.max << " " << c.separator;
    }
    // The separator is global and outlives this test, so it is put back for the tests that follow.
    NumberFormat::SetDecimalSeparator(".");
}

TEST_F(InterfaceShellTest, BankChargeJustUnderFullReadsHundredButStaysDimmed) {
    GameObject* holder = GameObject::Create("Bank", &canvas->transform());
    auto* button = holder->AddComponent<BankModeButton>();
    button->bankImageFill =
        Rect("fill", &holder->transform(), {10, 10})->gameObject()->AddComponent<engine::Image>();
    button->bankFillText =
        Rect("text", &holder->transform(), {10, 10})->gameObject()->AddComponent<engine::Text>();
    // 99.6 percent rounds to 100 in the text, but the colour goes by the charge itself: red stays
    // at 0.8 until the charge reaches 1.
    button->RefreshCharge(0.996f);
    EXPECT_EQ(button->bankFillText->text, "100%");
    EXPECT_FLOAT_EQ(button->bankImageFill->color.r, 0.8f);
    button->RefreshCharge(1);
    EXPECT_FLOAT_EQ(button->bankImageFill->color.r, 1);
}

// Focus: an item near either end clamps to 0 or 1; a list that fits keeps its position.
TEST_F(InterfaceShellTest, FocusPositionClampsAndLeavesShortListsAlone) {
    auto* viewport = Rect("Viewport", &canvas->transform(), {500, 1000});
    auto* content = Rect("Content", &viewport->transform(), {500, 3000});
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    struct Case {
        float y;
        float expected;
    };
    // The content is 2000 taller than the viewport, and centring an item takes off half a
    // viewport, 500. So 1500 gives 1000 / 2000 = 0.5, while 100 gives -400 and 2950 gives 2450,
    // which clamp to 0 and 1.
    for (Case c : {Case{100, 0}, Case{1500, 0.5f}, Case{2950, 1}})
        EXPECT_NEAR(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*scroll, {250, c.y}).y,
                    c.expected, 1e-4f)
            << c.y;
    // At 800 the content is shorter than the viewport's 1000. There is no distance to scroll, so
    // the same sum would divide by a negative range; the current position is returned instead.
    content->sizeDelta = {500, 800};
    const engine::Vector2 before = scroll->normalizedPosition();
    EXPECT_EQ(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*scroll, {250, 700}), before);
}
}  // namespace
