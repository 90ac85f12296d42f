/*
 * Follows a random box from the option list to the revealed prizes: prices and texts, the free
 * option's path from free to video to cooldown, and what a paid opening charges and credits.
 * Rewarded videos come from a scripted backend, so a test queues each video's outcome before
 * pressing the button. All box, grade and mission data is in place before Open builds the popup.
 * Time moves only when a test steps frames, which lets it look at the reveal halfway.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/services/ScriptedRewardedBackend.h"
#include "engine/services/ZTMediation.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/Missions/RandomBoxOpenMissionDataSO.h"
#include "game/Data/RandomBox/EquippableRandomBoxSO.h"
#include "game/Kit/RewardCell.h"
#include "game/MissionsManager.h"
#include "game/SDK/ZTAnalytics.h"
#include "game/UI/RandomBoxPopup/OpenRandomBoxCell.h"
#include "game/UI/RandomBoxPopup/RandomBoxOpening.h"
#include "game/UI/RandomBoxPopup/RandomBoxPopup.h"
#include "game/UI/RandomBoxPopup/RandomBoxPrizeCell.h"
#include "tests/game/UI/ScreensFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {
using Category = EquippableDataSO::EquippableCategory;

// A beam box with a free option, a paid one of 10 for 300 gems and one of 11 for 500.
class RandomBoxPopupTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The fixture keeps its own shared pointer to the backend so that tests can queue outcomes
        // with Push and read which placements were shown.
        ads = std::make_shared<engine::ScriptedRewardedBackend>();
        engine::ZTMediation::SetBackend(ads);
        engine::GameObject::Create("missions")->AddComponent<MissionsManager>();
        gems = &Make<ResourceDataSO>("gems");
        gems->icon = {"gems"};
        grade = &Make<GradeDataSO>("grade");
        grade->gradeName = "Rare";
        grade->chanceToUnlock = 1;
        grade->gradeFrameColor = {0.2f, 0.4f, 0.9f, 1};
        // With one grade and one item configured, a drawn prize can only be this rod, so a test
        // may expect "Rare" on whichever card it picks.
        rod = &Make<EquippableDataSO>("rod");
        rod->equippableGrade = grade;
        config.equippables[Category::fishingRod] = {rod};
        box = &Make<EquippableRandomBoxSO>("box");
        box->randomBoxName = "Beam Box";
        box->cooldown_seconds = 300;
        box->amountToLevelUp = 40;
        // Each option is currency, price, prize count. A price of 0 makes it the free option, with
        // its video and cooldown rules.
        box->randomBoxes = {{gems, 0, 1}, {gems, 300, 10}, {gems, 500, 11}};
        config.randomBoxes = {box};
        opened = &Make<RandomBoxOpenMissionDataSO>("opened");
        config.missions[MissionDataSO::MissionType::randomBoxOpen] = opened;
        record().missions[Key<MissionDataSO>(*opened)] = {};
        // 400 covers the 300 option but not the 500 one, and leaves 100 after a purchase.
        record().resources[Key(*gems)] = 400;
    }
    void TearDown() override {
        // The backend is set globally, so it is taken out here to keep it from reaching the next
        // test.
        engine::ZTMediation::SetBackend(nullptr);
        ScreensFixture::TearDown();
    }
    std::vector<OpenRandomBoxCell*> Options() { return Shown<OpenRandomBoxCell>(popup); }
    RandomBoxOpening* Opening() { return popup->GetComponent<RandomBoxPopup>()->randomBoxOpening; }
    // Returns a reference into the live record, so a test can both read what the popup saved and
    // set the timer under it.
    RandomBoxSO::SaveData& Save() { return record().randomBoxes[Key<RandomBoxSO>(*box)]; }
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& e : ZTAnalytics::Recorded()) out.push_back(e.eventId);
        return out;
    }

    std::shared_ptr<engine::ScriptedRewardedBackend> ads;
    ResourceDataSO* gems = nullptr;
    GradeDataSO* grade = nullptr;
    EquippableDataSO* rod = nullptr;
    EquippableRandomBoxSO* box = nullptr;
    RandomBoxOpenMissionDataSO* opened = nullptr;
    engine::GameObject* popup = nullptr;
};

TEST_F(RandomBoxPopupTest, OptionsReadTheirAmountAndPrice) {
    record().resources[Key(*gems)] = 100;
    popup = Open("randomBox");
    const auto options = Options();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0]->openText->text, "Free x1");
    EXPECT_EQ(options[0]->rewardCell->amountText->text, "Free");
    EXPECT_EQ(options[0]->frame->color, options[0]->freeFrameColor);
    EXPECT_EQ(options[1]->openText->text, "Open x10");
    EXPECT_EQ(options[1]->rewardCell->amountText->text, "x300");
    EXPECT_TRUE(options[1]->buyButtonDisabled->activeSelf()) << "100 gems do not buy 300";
    EXPECT_FALSE(popup->GetComponent<RandomBoxPopup>()->ShouldShowNotificationBadge())
        << "a free box never lights the badge";
    // Exactly the price, which must be enough. The event is raised by hand because the record was
    // changed without going through the manager.
    record().resources[Key(*gems)] = 300;
    RaiseEvent(ResourcesManager::OnResourcesUpdated);
    EXPECT_FALSE(options[1]->buyButtonDisabled->activeSelf());
    EXPECT_TRUE(popup->GetComponent<RandomBoxPopup>()->ShouldShowNotificationBadge());
}

TEST_F(RandomBoxPopupTest, FreeOptionOpensOnceThenNeedsAVideoAndShowsTheCooldown) {
    popup = Open("randomBox");
    OpenRandomBoxCell* free = Options()[0];
    free->OpenBoxButton();
    EXPECT_TRUE(ads->shownPlacements.empty()) << "the first free box needs no video";
    EXPECT_TRUE(Opening()->gameObject()->activeSelf());
    EXPECT_EQ(Save().freeTimer_seconds, 0) << "and starts no cooldown";
    // The click event is recorded even though this first opening showed no video.
    EXPECT_EQ(Events(), (std::vector<std::string>{"RvClicked:Beam Box", "RandomBoxOpen:Beam Box:1"}));
    // Closes the opening screen, so that finding it inactive after the failed video below really
    // means nothing was opened.
    Opening()->OkButton();

    // Queues the outcome of the next video: false is one closed early, true one watched to the
    // end.
    ads->Push(false);
    free->OpenBoxButton();
    EXPECT_EQ(ads->shownPlacements.size(), 1u);
    EXPECT_EQ(Save().freeTimer_seconds, 0) << "a video closed early gives nothing";
    EXPECT_FALSE(Opening()->gameObject()->activeSelf());

    ads->Push(true);
    free->OpenBoxButton();
    EXPECT_EQ(Save().freeTimer_seconds, 300);
    EXPECT_TRUE(Opening()->gameObject()->activeSelf());
    // The cell rewrites its text on the next frame. A step of 1/60 second is too short to move the
    // display off 5:00, the full 300 seconds.
    Frames(1);
    EXPECT_EQ(free->rewardCell->amountText->text, "5:00");
    EXPECT_TRUE(free->buyButtonDisabled->activeSelf());
}

TEST_F(RandomBoxPopupTest, CooldownTextShowsHoursOnceThereAreAny) {
    // 3725 is 1 * 3600 + 2 * 60 + 5, giving 1:02:05. Minutes are padded to two digits only when
    // hours stand before them, hours run on past 24, as in 25:01:01, and a negative time reads as
    // 0:00.
    for (auto [seconds, text] : std::vector<std::pair<int, const char*>>{{3725, "1:02:05"},
                                                                         {3600, "1:00:00"},
                                                                         {3599, "59:59"},
                                                                         {90061, "25:01:01"},
                                                                         {300, "5:00"},
                                                                         {59, "0:59"},
                                                                         {0, "0:00"},
                                                                         {-4, "0:00"}})
        EXPECT_EQ(OpenRandomBoxCell::CooldownText(seconds), text) << seconds;
    popup = Open("randomBox");
    // No event is raised after this write: the cell reads the timer each frame, so one frame is
    // enough for the text to follow.
    Save().freeTimer_seconds = 3725;
    Frames(1);
    EXPECT_EQ(Options()[0]->rewardCell->amountText->text, "1:02:05");
    Save().freeTimer_seconds = 0;
    Frames(1);
    EXPECT_EQ(Options()[0]->rewardCell->amountText->text, "Free");
    EXPECT_FALSE(Options()[0]->buyButtonDisabled->activeSelf());
}

TEST_F(RandomBoxPopupTest, CardSizeFollowsThePrizeCount) {
    struct Case {
        int prizes;
        float size;
    };
    popup = Open("randomBox");
    // The size does not simply shrink as the count grows: eleven cards are larger than five. The
    // grade text scales with the card, taking 512 as full size, so 256 gives a scale of 0.5.
    for (const Case& c : {Case{1, 512}, Case{11, 256}, Case{5, 150}}) {
        SCOPED_TRACE(c.prizes);
        Opening()->OpenBox(box, {gems, 0, c.prizes});
        EXPECT_EQ(Opening()->gridLayoutGroup->cellSize, (engine::Vector2{c.size, c.size}));
        const auto cards = Shown<RandomBoxPrizeCell>(Opening()->gameObject());
        // The screen is opened again without being closed, so the earlier cards must be gone:
        // after the round of 11 this has to count 5, not 16.
        ASSERT_EQ(cards.size(), static_cast<size_t>(c.prizes));
        EXPECT_FLOAT_EQ(cards[0]->gradeText->transform().localScale.x, c.size / 512);
    }
}

TEST_F(RandomBoxPopupTest, PaidOpeningChargesShakesThenRevealsAndRaisesTheBoxLevel) {
    popup = Open("randomBox");
    // The option of 10 for 300: the balance goes from 400 to 100.
    Options()[1]->OpenBoxButton();
    EXPECT_EQ(static_cast<double>(record().resources[Key(*gems)]), 100);
    EXPECT_EQ(record().missions[Key<MissionDataSO>(*opened)].currentValue, 10) << "one refresh per prize";
    // Each prize gives the box one experience. 10 of the 40 needed fills a quarter of the bar, so
    // the level stays at 0.
    EXPECT_EQ(Save().experience, 10);
    EXPECT_FLOAT_EQ(Opening()->randomBoxLevelFill->fillAmount(), 0.25f);
    EXPECT_EQ(Opening()->randomBoxCurrentLevel->text, "Lv.0");
    EXPECT_EQ(Opening()->randomBoxNextLevel->text, "Lv.1");
    // The ok button stays hidden until the prizes have been revealed.
    EXPECT_FALSE(Opening()->okButton->activeSelf());

    RandomBoxPrizeCell* card = Shown<RandomBoxPrizeCell>(Opening()->gameObject())[0];
    EXPECT_TRUE(card->questionMark->gameObject()->activeSelf());
    EXPECT_FALSE(card->objectImage->gameObject()->activeSelf());
    // Seconds adds a frame to each wait, so this look falls at about 0.77 seconds and the next at
    // about 1.58. The first must land inside the shake and the second after the reveal, which ties
    // both numbers to the animation's length.
    Seconds(0.75f);
    EXPECT_LT(card->questionMark->localScale.x, 1.0f) << "the question mark shrinks while it shakes";
    Seconds(0.8f);
    EXPECT_FALSE(card->questionMark->gameObject()->activeSelf());
    EXPECT_TRUE(card->objectImage->gameObject()->activeSelf());
    EXPECT_TRUE(card->gradeText->gameObject()->activeSelf());
    EXPECT_EQ(card->gradeText->text, "Rare");
    EXPECT_EQ(card->frame->color, grade->gradeFrameColor);
    EXPECT_TRUE(Opening()->okButton->activeSelf());
}

TEST_F(RandomBoxPopupTest, UnaffordablePressDoesNothing) {
    record().resources[Key(*gems)] = 100;
    popup = Open("randomBox");
    // Pressed through the handler, not the disabled button, so the handler itself must refuse when
    // 100 gems face a price of 500.
    Options()[2]->OpenBoxButton();
    EXPECT_FALSE(Opening()->gameObject()->activeSelf());
    EXPECT_EQ(static_cast<double>(record().resources[Key(*gems)]), 100);
}

}  // namespace
