/*
 * Drives the mission, free gift, login calendar and settings popups, and the scene buttons that
 * open popups. A typical test puts hand-made data into config, opens a popup by name, calls a
 * cell's button handler directly and compares the saved record with what the cell then shows.
 * Config is filled before Open, so the cells have their data when they are first drawn. The ad
 * backend, the clock and the time zone are static hooks shared by the whole process, which is why
 * the fixture clears them after each test.
 */
#include <date/date.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/services/ScriptedRewardedBackend.h"
#include "engine/services/UtcClock.h"
#include "engine/services/ZTMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/DailyLoginGiftsManager.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DailyLoginGiftsSO.h"
#include "game/Data/FreeGifts/RandomGemGiftDataSO.h"
#include "game/Data/Missions/RandomBoxOpenMissionDataSO.h"
#include "game/Kit/RewardCell.h"
#include "game/MissionsManager.h"
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsCell.h"
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsPopup.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsCell.h"
#include "game/UI/Hud/MissionsButton.h"
#include "game/UI/MissionsPopup/MissionCell.h"
#include "game/UI/MissionsPopup/MissionsPopup.h"
#include "game/UI/Settings/SettingsCell.h"
#include "game/UI/TabBar/TabBar_ObjectsPopupButton.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Utility/Time/TimeKeeper.h"
#include "tests/game/UI/ScreensFixture.h"

namespace {
using std::chrono::hours;
using namespace std::chrono_literals;
using date::sys_days;
using date::year;

class SmallPopupsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ads = std::make_shared<engine::ScriptedRewardedBackend>();
        // The fixture keeps its own shared pointer to the backend it hands over, so a test can
        // script video results with Push and read shownPlacements on the same object the game code
        // uses.
        engine::ZTMediation::SetBackend(ads);
        gems = &Make<ResourceDataSO>("gems");
        gems->icon = {"gems"};
    }
    void TearDown() override {
        // These hooks outlive the fixture. Left set, they would carry the scripted ads, the frozen
        // clock and the zone into the next test.
        engine::ZTMediation::SetBackend(nullptr);
        engine::UtcClock::Set(nullptr);
        TimeKeeper::deviceTimeZone = nullptr;
        ScreensFixture::TearDown();
    }
    // Reads the balance from the saved record and not from a label, so the tests see what was
    // really paid out.
    double Gems() { return static_cast<double>(record().resources[Key(*gems)]); }

    std::shared_ptr<engine::ScriptedRewardedBackend> ads;
    ResourceDataSO* gems = nullptr;
};

// Follows one card from locked to claimable to claimed. The same card pointer is used throughout,
// so the card has to redraw itself in place when progress or the claim changes its state.
TEST_F(SmallPopupsTest, MissionCardsClaimWhenReachedAndRedraw) {
    engine::GameObject::Create("missions")->AddComponent<MissionsManager>();
    auto& mission = Make<RandomBoxOpenMissionDataSO>("boxes");
    mission.title = "Open boxes";
    mission.rewardCurrency = gems;
    mission.rewardAmount = 25;
    // The goal is two boxes: the card has to be locked at 0 and claimable after the two refreshes
    // below.
    mission.nextMissionStep = 2;
    config.missions[MissionDataSO::MissionType::randomBoxOpen] = &mission;
    engine::GameObject* popup = Open("missions");
    MissionCell* card = Shown<MissionCell>(popup).at(0);
    EXPECT_EQ(card->titleText->text, "Open boxes");
    EXPECT_EQ(card->subtitleText->text, mission.Subtitle(SaveLoadManager::LiveRecord()));
    EXPECT_EQ(card->rewardCell->amountText->text, "25");
    EXPECT_EQ(card->claimButton->color, card->claimButtonDisabledColor);
    EXPECT_FALSE(card->claimButton->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(popup->GetComponent<MissionsPopup>()->ShouldShowNotificationBadge());
    // A direct call goes past the button's interactable flag, so the claim handler itself must
    // refuse while the goal is not reached.
    card->ClaimRewardButton();
    EXPECT_EQ(Gems(), 0) << "not reached yet";

    // Progress goes through the manager while the popup is open. Colour, button, badge and
    // subtitle must all follow without opening it again.
    for (int i = 0; i < 2; ++i)
        MissionsManager::Instance()->RefreshMissionSavaData(MissionDataSO::MissionType::randomBoxOpen);
    EXPECT_EQ(card->claimButton->color, card->claimButtonDefaultColor);
    EXPECT_TRUE(card->claimButton->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(popup->GetComponent<MissionsPopup>()->ShouldShowNotificationBadge());
    EXPECT_EQ(card->subtitleText->text, mission.Subtitle(SaveLoadManager::LiveRecord()));
    card->ClaimRewardButton();
    EXPECT_EQ(Gems(), 25);
    EXPECT_EQ(card->claimButton->color, card->claimButtonDisabledColor) << "redrawn on the claim";
}

// Walks one gift through its three states: the first claim costs nothing, a cooldown follows, and
// after that each claim needs a video watched to the end.
TEST_F(SmallPopupsTest, FreeGiftFirstClaimIsFreeThenTheTimerThenAVideo) {
    auto& gift = Make<RandomGemGiftDataSO>("gift");
    gift.title = "Gems";
    gift.cooldown_seconds = 300;
    gift.gemResourceData = gems;
    // The exact totals of 5 and 10 below need every roll to give 5, so the upper end of this range
    // is excluded from the random amount.
    gift.gemsGiftAmount = {5, 6};
    config.freeGifts = {&gift};
    engine::GameObject* popup = Open("freeGifts");
    FreeGiftsCell* card = Shown<FreeGiftsCell>(popup).at(0);
    EXPECT_EQ(card->titleText->text, "Gems");
    EXPECT_TRUE(card->watchAdsButton->activeSelf());

    card->WatchAdsButton();
    // An empty list proves that the first claim paid without asking for a video.
    EXPECT_TRUE(ads->shownPlacements.empty());
    EXPECT_EQ(Gems(), 5);
    // The card swaps its button for the timer on a frame, not inside the claim. The cooldown of
    // 300 seconds then reads 5:00.
    Frames(1);
    EXPECT_FALSE(card->watchAdsButton->activeSelf());
    EXPECT_TRUE(card->timerButton->activeSelf());
    EXPECT_EQ(card->timerText->text, "5:00");

    // Ends the cooldown by hand in the record instead of running 300 seconds of frames. The next
    // frame brings the button back.
    record().freeGifts[Key<FreeGiftsDataSO>(gift)].timer_seconds = 0;
    Frames(1);
    EXPECT_TRUE(card->watchAdsButton->activeSelf());
    // Push sets how the next video ends; false means closed early. No reward is paid and no
    // cooldown starts, so the card can be pressed again straight away.
    ads->Push(false);
    card->WatchAdsButton();
    EXPECT_EQ(Gems(), 5) << "a video closed early gives nothing";
    ads->Push(true);
    card->WatchAdsButton();
    EXPECT_EQ(Gems(), 10);
    // Both videos count as shown, the one closed early as well as the finished one, though just
    // the second paid.
    EXPECT_EQ(ads->shownPlacements.size(), 2u);
}

// Checks the calendar before and after today's claim. Whether a cell carries a Button component
// tells if it can be tapped: today before the claim, and tomorrow's cell after it.
TEST_F(SmallPopupsTest, LoginCalendarMarksPastTodayAndLaterDays) {
    ResourceDataSO& gold = Make<ResourceDataSO>("gold");
    DailyLoginGiftsSO table;
    // Day n pays 100 times n, so each cell has its own amount and the third one must read x300.
    for (int i = 0; i < DailyLoginGiftsSO::cycleLength; ++i) table.prizes.push_back({&gold, 100 * (i + 1)});
    config.dailyLoginGiftsSO = &table;
    // A fixed instant and a fixed zone give the same local day on any machine. Both are set before
    // TimeKeeper exists, so it starts with them.
    engine::UtcClock::Set([] { return sys_days(year(2024) / 3 / 5) + 10h; });
    TimeKeeper::deviceTimeZone = [] { return std::string("UTC"); };
    engine::GameObject::Create("clock")->AddComponent<TimeKeeper>();
    engine::GameObject::Create("login")->AddComponent<DailyLoginGiftsManager>();
    Frames(1);
    // Written after the managers have run a frame, so nothing they store at startup replaces it.
    // With this save the cell at index 2 is today.
    record().loginGiftsSave = DailyLoginGiftsSave{4, 2, false, false};

    engine::GameObject* popup = Open("dailyLoginGifts");
    auto cells = Shown<DailyLoginGiftsCell>(popup);
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[0]->dayText->text, "DAY 1");
    EXPECT_EQ(cells[1]->dayText->text, "DAY 2");
    EXPECT_EQ(cells[2]->dayText->text, "TODAY");
    EXPECT_EQ(cells[3]->dayText->text, "DAY 4");
    EXPECT_EQ(cells[2]->amountText->text, "x300");
    EXPECT_NE(cells[2]->GetComponent<engine::Button>(), nullptr) << "today is claimable";
    EXPECT_EQ(cells[3]->GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(cells[9]->gameObject()->name, "LastDayCell");
    EXPECT_TRUE(popup->GetComponent<DailyLoginGiftsPopup>()->ShouldShowNotificationBadge());

    cells[2]->ClaimPrizeButton();
    Frames(1);
    // The claim rebuilds the calendar, so the pointers fetched earlier belong to removed cells and
    // must be fetched again. Ten cells, and not twenty, show that the old set is gone.
    cells = Shown<DailyLoginGiftsCell>(popup);
    ASSERT_EQ(cells.size(), 10u) << "rebuilt on the change, old cells gone";
    EXPECT_EQ(cells[2]->dayText->text, "TODAY");
    EXPECT_EQ(cells[2]->GetComponent<engine::Button>(), nullptr) << "claimed today";
    engine::Button* tomorrow = cells[3]->GetComponent<engine::Button>();
    ASSERT_NE(tomorrow, nullptr);
    EXPECT_EQ(cells[4]->GetComponent<engine::Button>(), nullptr);
    // Tomorrow's cell is tappable just to explain itself: it answers with a warning toast, and the
    // badge stays off because nothing is left to claim today.
    cells[3]->ComeBackTomorrowButton();
    EXPECT_EQ(toast->toastMessageData.text, "Come back tomorrow");
    EXPECT_EQ(toast->toastMessageData.messageType, ToastMessageUI::Type::warning);
    EXPECT_FALSE(popup->GetComponent<DailyLoginGiftsPopup>()->ShouldShowNotificationBadge());
}

// All four settings start switched on. One press must change the record, the tick and the dirty
// flag in the same call, with no frame in between.
TEST_F(SmallPopupsTest, SettingsToggleAtOnceAndShowTheirTick) {
    engine::GameObject* popup = Open("settings");
    const auto cells = Shown<SettingsCell>(popup);
    ASSERT_EQ(cells.size(), 4u);
    for (SettingsCell* cell : cells) EXPECT_TRUE(cell->toggleCheck->activeSelf());
    // Writing first clears any pending change, so the dirty flag checked below can come from the
    // toggle alone.
    saves->WriteIfDirty();
    cells[0]->SettingsButton();
    EXPECT_FALSE(*record().gameSettings.settingsState.TryGet(GameSettings::SettingsType::music));
    EXPECT_FALSE(cells[0]->toggleCheck->activeSelf());
    EXPECT_TRUE(saves->IsDirty());
    cells[0]->SettingsButton();
    EXPECT_TRUE(cells[0]->toggleCheck->activeSelf());
}

}  // namespace

namespace {

// Buttons placed in the scene before the popups exist must still get their targets once the popups
// are built.
TEST_F(SmallPopupsTest, SceneButtonsBuiltBeforeThePopupsOpenThemForReal) {
    engine::GameObject* bar = engine::GameObject::Create("tabs");
    // The bar and its child button stay inactive while the popups are built, so Build has to find
    // buttons on hidden objects too. The pointers are checked before the bar is switched on.
    bar->SetActive(false);
    bar->AddComponent<engine::Button>();
    auto* objectsTab = bar->AddComponent<TabBar_ObjectsPopupButton>();
    auto* missions =
        engine::GameObject::Create("missionsButton", &bar->transform())->AddComponent<MissionsButton>();
    PopupsBuilder::Build();
    EXPECT_EQ(objectsTab->popupToOpen, PopupsBuilder::Find("objects"));
    EXPECT_EQ(missions->missionPopup, PopupsBuilder::Find("missions"));
    bar->SetActive(true);
    objectsTab->OpenPopupButton();
    EXPECT_TRUE(PopupsBuilder::Find("objects")->activeSelf());
    // An unknown name gives null, so the finds above cannot pass by returning some default popup.
    EXPECT_EQ(PopupsBuilder::Find("nonsense"), nullptr);
}

}  // namespace
