/*
 * Checks the cards of the "objects" popup against the live record. The fixture fills config and
 * record first, then each test opens the popup, which builds the real screen from that data. Tests
 * steer the screen by writing the record and raising events, then read the result from the cards'
 * own texts, colours and active flags.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Kit/RewardCell.h"
#include "game/MatchManager.h"
#include "game/UI/ObjectsPopup/ObjectCell.h"
#include "game/UI/ObjectsPopup/ObjectsPopup.h"
#include "game/Utility/SaveLoadManager.h"
#include "tests/game/UI/ScreensFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {

// Three objects; the first two unlocked and the second selected.
class ObjectsPopupTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        gold = &Make<ResourceDataSO>("gold");
        gems = &Make<ResourceDataSO>("gems");
        for (int i = 0; i < 3; ++i) {
            EnemyDataSO& o = Make<EnemyDataSO>("object" + std::to_string(i));
            o.enemyName = "Object " + std::to_string(i);
            o.baseRewards.Add(gold, 10);
            o.rewardsGrowFactor.Add(gold, 2);
            o.baseRewards.Add(gems, 1);
            o.rewardsGrowFactor.Add(gems, 1);
            objects.push_back(&o);
        }
        // The third object gets no entry in unlockedObjects, and that absence alone makes its card
        // a locked one.
        config.objects = objects;
        record().unlockedObjects.Add(Key(*objects[0]), EnemyDataSO::EnemySaveData(0));
        record().unlockedObjects.Add(Key(*objects[1]), EnemyDataSO::EnemySaveData(0));
        record().selectedObject = Key(*objects[1]);
    }
    // Gathers the cards anew on each call, so a test that causes a redraw has to call it again
    // rather than keep old pointers. The popup must be open first.
    std::vector<ObjectCell*> Cards() { return Shown<ObjectCell>(popup); }
    bool Badge() {
        return PopupsBuilder::Find("objects")->GetComponent<ObjectsPopup>()->ShouldShowNotificationBadge();
    }

    ResourceDataSO* gold = nullptr;
    ResourceDataSO* gems = nullptr;
    std::vector<EnemyDataSO*> objects;
    engine::GameObject* popup = nullptr;
};

TEST_F(ObjectsPopupTest, CardsShowSelectableSelectedAndLockedObjects) {
    popup = Open("objects");
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[0]->selectButton->activeSelf());
    EXPECT_FALSE(cards[0]->selectedButton->activeSelf());
    EXPECT_FALSE(cards[1]->selectButton->activeSelf());
    EXPECT_TRUE(cards[1]->selectedButton->activeSelf());
    EXPECT_EQ(cards[1]->nameText->text, "Object 1");

    ObjectCell& locked = *cards[2];
    EXPECT_TRUE(locked.lockedIcon->activeSelf());
    EXPECT_FALSE(locked.iconContainer->activeSelf());
    EXPECT_EQ(locked.icon->color, engine::Color::black());
    EXPECT_EQ(locked.nameText->text, "?");
    EXPECT_FALSE(locked.selectButton->activeSelf());
    EXPECT_FALSE(locked.selectedButton->activeSelf());
    EXPECT_EQ(locked.cellBackground->color, locked.lockedBackroundColor);
    EXPECT_TRUE(Shown<RewardCell>(locked.gameObject()).empty()) << "no rewards on a locked card";
    // The badge is off here because the newest unlocked object, the second, is also the selected
    // one.
    EXPECT_FALSE(Badge());
}

TEST_F(ObjectsPopupTest, RewardsShowWhatOneSummonPaysAfterTheAcquisitionStats) {
    popup = Open("objects");
    const auto rewards = Shown<RewardCell>(Cards()[1]->gameObject());
    ASSERT_EQ(rewards.size(), 2u);
    // Expected texts are computed from the same record instead of being written out, so the test
    // holds whatever the multipliers are. The cells come in the order the rewards were added:
    // gold, then gems.
    const auto expected = objects[1]->Rewards(SaveLoadManager::LiveRecord());
    EXPECT_EQ(
        rewards[0]->amountText->text,
        gold->MultipliedRewardValue(*expected.TryGet(gold), SaveLoadManager::LiveRecord()).ToString("F0"));
    EXPECT_EQ(
        rewards[1]->amountText->text,
        gems->MultipliedRewardValue(*expected.TryGet(gems), SaveLoadManager::LiveRecord()).ToString("F0"));
}

TEST_F(ObjectsPopupTest, CardsRedrawWhenTheSelectionChanges) {
    popup = Open("objects");
    // Writing the record directly notifies nobody, so the event has to follow the write for the
    // cards to redraw with the new selection.
    record().selectedObject = Key(*objects[0]);
    RaiseEvent(MatchManager::OnObjectChanged, objects[0]);
    const auto cards = Cards();
    EXPECT_TRUE(cards[0]->selectedButton->activeSelf());
    EXPECT_TRUE(cards[1]->selectButton->activeSelf());
    EXPECT_TRUE(Badge()) << "the newest unlocked object is not the selected one";
    // The handler is called directly, although the card hides its button, to show that the handler
    // itself turns a locked object down.
    Shown<ObjectCell>(popup)[2]->SelectButton();  // locked: ignored
    EXPECT_EQ(record().selectedObject, Key(*objects[0]));
}

TEST_F(ObjectsPopupTest, ReopeningRebuildsTheList) {
    popup = Open("objects");
    popup->SetActive(false);
    popup->SetActive(true);
    Frames(1);
    // Three and not six: cards from the first opening must not be shown beside the new ones.
    EXPECT_EQ(Cards().size(), 3u);
}

}  // namespace
