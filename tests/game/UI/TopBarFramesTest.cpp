/*
 * Tests the resource counters of the top bar and the icons that fly to them when something is
 * earned. AddResource changes the saved record at once, while the label waits until the icons
 * land; RemoveResource updates both straight away. The fixture starts from 40 gold and five
 * experience levels of 100 each, builds the bar and then looks up its frames and the layer that
 * holds the icons. Tests move time forward with Frames or Seconds and read the labels before and
 * after the landing.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Scene/TopBarBuilder.h"
#include "game/UI/TopBar/Resources/ExpFrame.h"
#include "tests/game/UI/ScreensFixture.h"

namespace {

class TopBarFramesTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        gold = &Make<ResourceDataSO>("gold");
        gold->resourceName = "Gold";
        gold->icon = {"gold"};
        exp = &Make<ResourceDataSO>("exp");
        exp->resourceName = "Experience";
        exp->icon = {"experience"};
        config.resources.Add(gold, 0);
        config.resources.Add(exp, 0);
        config.playerExperience = {100, 100, 100, 100, 100};
        // The record and the resource list are filled before Build, so the frames exist for both
        // resources and the gold label starts at 40.
        record().resources[Key(*gold)] = 40;
        TopBarBuilder::Build();
        goldFrame = *resources->resourcesFrames.TryGet(gold);
        // The cast gives null if the builder made a plain frame for experience; the first test
        // asserts that it did not.
        expFrame = dynamic_cast<ExpFrame*>(*resources->resourcesFrames.TryGet(exp));
        flyLayer = engine::Scene::FindObjectOfType<engine::Canvas>()->transform().Find("FlyingIcons");
    }

    // Icons in flight are the direct children of this layer, so the child count drops to zero once
    // they have landed.
    int FlyingIcons() const { return flyLayer->childCount(); }
    // Collects the floating "+N" labels shown under a frame. Filtering by object name leaves out
    // the frame's own counter text.
    std::vector<std::string> AddedTexts(ResourceFrame* frame) {
        std::vector<std::string> out;
        for (engine::Text* t : Shown<engine::Text>(frame->gameObject()))
            if (t->gameObject()->name == "ResourcesAddedText") out.push_back(t->text);
        return out;
    }

    ResourceDataSO* gold = nullptr;
    ResourceDataSO* exp = nullptr;
    ResourceFrame* goldFrame = nullptr;
    ExpFrame* expFrame = nullptr;
    engine::Transform* flyLayer = nullptr;
};

TEST_F(TopBarFramesTest, FramesShowTheSavedState) {
    ASSERT_NE(goldFrame, nullptr);
    ASSERT_NE(expFrame, nullptr) << "the experience resource gets the experience frame";
    EXPECT_EQ(goldFrame->resourceText->text, "40");
    EXPECT_EQ(expFrame->resourceText->text, "Lv.1");
}

TEST_F(TopBarFramesTest, IconsFlyToTheCounterThenTheFrameShowsTheSum) {
    struct Case {
        double amount;
        int icons;
        const char* shownAfter;
    };
    // One icon flies per whole unit up to ten: 3 gives 3, 1000 is capped at 10 and 0.5 gives none.
    // The completion callback must still run once when nothing flies.
    for (const Case& c : {Case{3, 3, "43"}, Case{1000, 10, "1043"}, Case{0.5, 0, "40"}}) {
        SCOPED_TRACE(c.amount);
        record().resources[Key(*gold)] = 40;
        goldFrame->RefreshText();
        int completed = 0;
        resources->AddResource(gold, c.amount, engine::Vector3{300, 500, 0}, true, [&] { ++completed; });
        EXPECT_EQ(FlyingIcons(), c.icons);
        EXPECT_EQ(goldFrame->resourceText->text, "40") << "the number waits for the icons";
        Seconds(c.icons ? 1.4f : 0.05f);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(FlyingIcons(), 0) << "icons are destroyed on arrival";
        // The expected text goes through the same formatting as the label, so 40 + 1000 is
        // compared as "1.0K" and not as plain digits.
        EXPECT_EQ(goldFrame->resourceText->text, BigNumber(40 + c.amount).ToString("F0"));
        ASSERT_FALSE(AddedTexts(goldFrame).empty());
        EXPECT_EQ(AddedTexts(goldFrame).back(), "+" + BigNumber(c.amount).ToString("F0"));
        // Waiting out the floating text also leaves the frame empty for the next case.
        Seconds(2.1f);
        EXPECT_TRUE(AddedTexts(goldFrame).empty()) << "the floating text goes after 2 seconds";
    }
}

TEST_F(TopBarFramesTest, IconsStartAtTheScreenCentreWithoutASpawnPoint) {
    resources->AddResource(gold, 2);
    ASSERT_EQ(FlyingIcons(), 2);
    // Read before any frame runs, while the icons are still at their starting place.
    const engine::Vector3 p = flyLayer->GetChild(0)->position();
    EXPECT_NEAR(p.x, engine::Canvas::screenSize.x / 2, 1);
    EXPECT_NEAR(p.y, engine::Canvas::screenSize.y / 2, 1);
}

// The second payment starts while the first is in flight. Both must be counted at the end, 40 + 5
// + 7 = 52, whichever icons land last.
TEST_F(TopBarFramesTest, TwoPaymentsInFlightEndAtTheLaterSum) {
    resources->AddResource(gold, 5);
    Frames(10);
    resources->AddResource(gold, 7);
    Seconds(1.5f);
    EXPECT_EQ(goldFrame->resourceText->text, "52");
}

TEST_F(TopBarFramesTest, SpendingWhileTheIconsFlyEndsAtTheSavedBalance) {
    // The record holds 70 from here on although the label still says 40, which is why 65 can be
    // spent and 5 remain. The landing icons must then show the current record, not a sum
    // remembered at the start.
    resources->AddResource(gold, 30);
    Frames(10);
    resources->RemoveResource(gold, 65);
    EXPECT_EQ(goldFrame->resourceText->text, "5");
    Seconds(1.5f);
    EXPECT_EQ(goldFrame->resourceText->text, "5") << "not the 70 of the balance before plus the reward";
    EXPECT_EQ(AddedTexts(goldFrame).back(), "+30");
}

TEST_F(TopBarFramesTest, ExperienceCrossingLevelsToastsEachAndFillsTheRest) {
    record().resources[Key(*exp)] = 30;
    record().playerLevel = 0;
    // 30 + 250 = 280 passes two levels of 100 and leaves 80, so the bar fills to 80 / 100 = 0.8.
    // The record counts levels from 0 and the label from 1, so level 2 reads "Lv.3". Experience
    // sends a single icon whatever the amount.
    resources->AddResource(exp, 250);
    EXPECT_EQ(record().playerLevel, 2) << "with the experience frame in the scene experience raises levels";
    EXPECT_EQ(FlyingIcons(), 1);
    Seconds(1.4f);
    const std::vector<std::string> toasts = Toasts();
    // Stops the test here if there are fewer than two toasts, since the index below would
    // otherwise wrap around. Reading from the end ignores toasts shown earlier.
    ASSERT_GE(toasts.size(), 2u);
    EXPECT_EQ(toasts[toasts.size() - 2], "Level up! Lv.2 reached");
    EXPECT_EQ(toasts.back(), "Level up! Lv.3 reached");
    EXPECT_EQ(toast->toastMessageData.messageType, ToastMessageUI::Type::success);
    EXPECT_EQ(expFrame->resourceText->text, "Lv.3");
    EXPECT_FLOAT_EQ(expFrame->fillBar->fillAmount(), 0.8f);
    EXPECT_EQ(AddedTexts(expFrame).back(), "+250");
}

TEST_F(TopBarFramesTest, SpendingShowsAtOnce) {
    resources->RemoveResource(gold, 15);
    EXPECT_EQ(goldFrame->resourceText->text, "25");
    EXPECT_EQ(FlyingIcons(), 0);
}

}  // namespace
