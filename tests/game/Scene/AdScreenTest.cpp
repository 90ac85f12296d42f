// Rewarded advertisements in the shipped scene: the ad screen covers the game, and only one
// watched to its end pays, counts for the watch-ads mission and starts the cooldown.
#include <gtest/gtest.h>

#include "engine/services/AdScreenBackend.h"
#include "engine/services/ZTMediation.h"
#include "engine/ui/Text.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/FreeGifts/RandomGemGiftDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Scene/AdScreenView.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsCell.h"
#include "game/UI/RandomBoxPopup/OpenRandomBoxCell.h"
#include "game/UI/RandomBoxPopup/RandomBoxOpening.h"
#include "game/UI/RandomBoxPopup/RandomBoxPopup.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/Scene/ShippedSceneFixture.h"

namespace {

class AdScreenTest : public ShippedSceneFixture {
protected:
    void SetUp() override {
        ShippedSceneFixture::SetUp();
        GameSceneOptions options;
        options.adScreen = true;
        Build(options);
        view = engine::Scene::FindObjectOfType<AdScreenView>(true);
        ASSERT_NE(view, nullptr);
        // Confirms that the option took effect; with another advertisement backend the tests below
        // would never see a screen.
        ASSERT_EQ(DescribeGameState()["ads"], "screen");
    }

    bool AdShown() const { return view->screen->activeInHierarchy(); }
    std::string Countdown() const { return view->countdownText->text; }

    int WatchAdsCount() {
        MissionDataSO* mission = GameDesign::Config()->missions[MissionDataSO::MissionType::watchAds];
        // TryGet gives null for a mission with no saved progress yet, which counts as 0.
        const auto* save = Record().missions.TryGet(mission->GetSave());
        return save ? save->currentValue : 0;
    }

    AdScreenView* view = nullptr;
};

TEST_F(AdScreenTest, AFreeGiftPaysOnlyForAnAdvertisementWatchedToTheEnd) {
    FreeGiftsCell* cell = nullptr;
    Tap("FreeGiftsButton");
    // The cast picks out the gift that pays random gems, and the static_cast below relies on this
    // check having succeeded.
    for (auto* c : engine::Scene::FindObjectsOfType<FreeGiftsCell>())
        if (dynamic_cast<RandomGemGiftDataSO*>(c->freeGiftsDataSO)) cell = c;
    ASSERT_NE(cell, nullptr);
    auto* gift = static_cast<RandomGemGiftDataSO*>(cell->freeGiftsDataSO);
    // Reads the live record at each call, so the same lambda serves before and after a payment.
    auto gems = [&] { return static_cast<double>(Record().resources[gift->gemResourceData->GetSave()]); };
    // A gift never claimed has no save entry, and that reads as no cooldown.
    auto cooldown = [&] {
        return gift->SaveData(SaveLoadManager::LiveRecord())
                   ? gift->SaveData(SaveLoadManager::LiveRecord())->timer_seconds
                   : 0;
    };

    // The first one is a present.
    double before = gems();
    Tap(cell->watchAdsButton);
    EXPECT_FALSE(AdShown());
    EXPECT_GT(gems(), before);
    // The cooldown has already run for the frames of the tap, hence the margin of one second.
    EXPECT_NEAR(cooldown(), gift->cooldown_seconds, 1);
    // Clearing the timer stands in for waiting; the two frames after it let the cell offer its
    // button again.
    Record().freeGifts[gift->GetSave()].timer_seconds = 0;  // five minutes on
    Frames(2);
    ASSERT_TRUE(cell->watchAdsButton->activeInHierarchy());

    // Closed early: nothing.
    before = gems();
    // Sixty frames follow the tap, which is the second that takes the countdown from 5 to 4.
    Tap(cell->watchAdsButton, 60);
    ASSERT_TRUE(AdShown());
    EXPECT_TRUE(Shown("AdLabel"));
    EXPECT_EQ(Countdown(), "4") << "a second of the five has gone";
    EXPECT_FALSE(Reachable(cell->watchAdsButton)) << "the screen covers the game";
    Tap("AdCloseButton");
    EXPECT_FALSE(AdShown());
    // Closing early must leave the gems, the cooldown and the mission count as they were, and the
    // button must still be there for another try.
    EXPECT_EQ(gems(), before);
    EXPECT_EQ(cooldown(), 0);
    EXPECT_EQ(WatchAdsCount(), 0);
    EXPECT_TRUE(cell->watchAdsButton->activeInHierarchy());

    // Watched to the end: the gems, the mission's count and the cooldown.
    Tap(cell->watchAdsButton, 0);
    // Half a second remains and the label reads 1, so the countdown rounds up and does not show 0
    // while the advertisement is still running.
    Seconds(AdScreenView::defaultDuration - 0.5f);
    EXPECT_TRUE(AdShown());
    EXPECT_EQ(Countdown(), "1");
    EXPECT_EQ(gems(), before);
    // Goes half a second past the end, so the reward has been paid and the screen is gone.
    Seconds(1);
    EXPECT_FALSE(AdShown());
    EXPECT_GT(gems(), before);
    EXPECT_EQ(WatchAdsCount(), 1);
    EXPECT_NEAR(cooldown(), gift->cooldown_seconds, 1);
    EXPECT_FALSE(cell->watchAdsButton->activeInHierarchy());
}

// The back key ends an advertisement as its close button does, and closes nothing below it.
TEST_F(AdScreenTest, ARandomBoxFreeOptionOpensOnlyAfterAWatchedAdvertisement) {
    Tap("RandomBoxTab");
    OpenRandomBoxCell* free = nullptr;
    // Takes the first cell whose cost is 0, the option paid for by an advertisement.
    for (auto* c : engine::Scene::FindObjectsOfType<OpenRandomBoxCell>())
        if (!free && c->config.cost == 0) free = c;
    ASSERT_NE(free, nullptr);
    RandomBoxSO* box = free->randomBoxSO;
    auto* popup = engine::Scene::FindObjectOfType<RandomBoxPopup>();
    auto opening = [&] { return popup->randomBoxOpening->gameObject()->activeInHierarchy(); };
    // Returns a copy, since auto drops the reference, so each check calls it again to see the
    // current timer.
    auto save = [&] { return Record().randomBoxes[box->GetSave()]; };

    Tap(free->buyButton);
    ASSERT_TRUE(opening()) << "the first free box needs no advertisement";
    EXPECT_FALSE(AdShown());
    Seconds(3);  // the prizes are revealed
    Tap(popup->randomBoxOpening->okButton);
    ASSERT_FALSE(opening());
    // The first free box starts no cooldown, unlike the first free gift, so the option can be
    // tapped again at once.
    ASSERT_EQ(save().freeTimer_seconds, 0);

    Tap(free->buyButton);
    ASSERT_TRUE(AdShown());
    // Escape is pressed while both the advertisement and the popup are open, and it must act on
    // the advertisement alone.
    PressKey(engine::KeyCode::escape);

    EXPECT_FALSE(AdShown());
    EXPECT_FALSE(opening());
    EXPECT_EQ(save().freeTimer_seconds, 0);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy()) << "the key closed the advertisement only";

    Tap(free->buyButton);
    // The extra tenth of a second carries the time safely past the end of the advertisement.
    Seconds(AdScreenView::defaultDuration + 0.1f);
    EXPECT_FALSE(AdShown());
    EXPECT_TRUE(opening());
    EXPECT_NEAR(save().freeTimer_seconds, box->cooldown_seconds, 1);
    // One is the full total: neither the first free box nor the advertisement ended by the key was
    // counted.
    EXPECT_EQ(WatchAdsCount(), 1);
}

}  // namespace
