/*
 * Drives the advertisement calls, the analytics log and the small advertisement widgets without
 * the game's scene. A test installs a backend, asks for a rewarded advertisement and steps frames
 * until the backend answers through the callback. The debugger test then reads back what those
 * requests and the design events left in the shared record. The widget tests set fields on bare
 * objects and compare their state after chosen amounts of time. Backend and log are global, so the
 * fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/AdScreenBackend.h"
#include "engine/services/ScriptedRewardedBackend.h"
#include "engine/services/ZTMediation.h"
#include "engine/ui/Text.h"
#include "game/Ads/AdsHand.h"
#include "game/Ads/AdsTimerBar.h"
#include "game/Ads/VignetteAds.h"
#include "game/SDK/AdsManager.h"
#include "game/SDK/AnalyticsManager.h"
#include "game/SDK/ShowMediationDebugger.h"
#include "game/SDK/ZTAnalytics.h"

namespace {

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        ZTAnalytics::ClearRecorded();
        engine::ZTAnalytics::SetFileEnabled(false);
    }
    void TearDown() override {
        // The backend is held globally and would otherwise stay in place for whichever test runs
        // next; the same goes for the file switch below.
        engine::ZTMediation::SetBackend(nullptr);
        engine::ZTAnalytics::SetFileEnabled(true);
        engine::Scene::Reset();
    }
};

// The callers' pattern: grant only on completion, then announce.
TEST_F(AdsTest, OnlyACompletedAdvertisementIsAnnounced) {
    auto screen = std::make_shared<engine::AdScreenBackend>(5.0f);
    engine::ZTMediation::SetBackend(screen);
    int announced = 0, granted = 0;
    AdsManager::OnRvRewardReceived.Subscribe([&] { ++announced; });
    auto show = [&] {
        AdsManager::ShowRewarded([&](bool watched) {
            if (!watched) return;
            ++granted;
            AdsManager::RewardGranted();
        });
    };
    show();
    EXPECT_EQ(screen->placement(), "default");
    // Two of the five seconds pass before the close button, so the callback gets false and neither
    // counter moves.
    engine::Scene::Frame(2);
    screen->CloseButtonPressed();
    engine::Scene::Frame(0.016f);
    EXPECT_EQ(announced, 0);
    show();
    // Five steps of one second reach exactly the end of the advertisement, which is when the
    // callback gets true.
    for (int i = 0; i < 5; ++i) engine::Scene::Frame(1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(granted, 1);
}

TEST_F(AdsTest, DebuggerListsRequestsAndEventsNewestFirst) {
    auto script = std::make_shared<engine::ScriptedRewardedBackend>();
    // The script holds one answer, closed early. The second request finds it used up and is
    // reported as watched, which is why the newest entry below says so.
    script->Push(false);
    engine::ZTMediation::SetBackend(script);
    // A request without a callback is accepted and still recorded.
    AdsManager::ShowRewarded(nullptr);
    AdsManager::ShowRewarded(nullptr);
    AnalyticsManager::NewDesignEvent("RvClicked:Free Gems");
    ZTAnalytics::NewDesignEvent("OnStatUpgraded:Stamina", 4);

    bool opened = false;
    engine::ZTMediation::SetDebuggerHandler([&] { opened = true; });
    auto* debugger = engine::GameObject::Create("debug")->AddComponent<ShowMediationDebugger>();
    debugger->ShowDebugger();
    EXPECT_TRUE(opened);
    engine::ZTMediation::SetDebuggerHandler(nullptr);

    using Kind = ShowMediationDebugger::Entry::Kind;
    const auto entries = ShowMediationDebugger::Entries();
    ASSERT_EQ(entries.size(), 4u);
    // Requests come first and events after them, although the events were logged later; newest
    // first holds within each group.
    EXPECT_EQ(entries[0].kind, Kind::adRequest);
    EXPECT_NE(entries[0].text.find("watched"), std::string::npos) << entries[0].text;
    EXPECT_NE(entries[1].text.find("closed early"), std::string::npos) << entries[1].text;
    EXPECT_EQ(entries[2], (ShowMediationDebugger::Entry{Kind::designEvent, "OnStatUpgraded:Stamina = 4"}));
    // An event logged without a value is listed with 0.
    EXPECT_EQ(entries[3], (ShowMediationDebugger::Entry{Kind::designEvent, "RvClicked:Free Gems = 0"}));
}

TEST_F(AdsTest, TimerBarCountsDownInWholeSeconds) {
    auto* bar = engine::GameObject::Create("bar")->AddComponent<AdsTimerBar>();
    bar->initialTimer = 15;
    bar->timerText = engine::GameObject::Create("label")->AddComponent<engine::Text>();
    std::vector<std::string> shown;
    engine::Scene::Frame(0.0f);
    shown.push_back(bar->timerText->text);
    // The timer goes 14.5, 13.9, 0.9, 0.1, -0.1, -1.1. The label drops the fraction, so 0.9
    // already reads 00:00, and it stays there below zero.
    for (float dt : {0.5f, 0.6f, 13.0f, 0.8f, 0.2f, 1.0f}) {
        engine::Scene::Frame(dt);
        shown.push_back(bar->timerText->text);
    }
    // The count runs on below zero; the label does not.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"00:15", "00:14", "00:13", "00:00", "00:00", "00:00", "00:00"}));
    EXPECT_LT(bar->currentTimer, -1);
}

TEST_F(AdsTest, HandAndVignetteTakeTheirRestingStateAtCreation) {
    auto* container = engine::GameObject::Create("hand");
    container->transform().localScale = {0.7f, 0.7f, 1};
    auto* handObject = engine::GameObject::Create("ads");
    // The object is inactive while the component is added and its fields are set, so its start-up
    // code runs at SetActive(true) and finds them filled in. VignetteAds is set up the same way
    // below.
    handObject->SetActive(false);
    auto* hand = handObject->AddComponent<AdsHand>();
    hand->handContainer = container;
    hand->visible = false;
    handObject->SetActive(true);
    // The scale is taken from the container even though the hand begins hidden.
    EXPECT_EQ(hand->handScale, 0.7f);
    EXPECT_FALSE(container->activeSelf());

    auto* vignette = engine::GameObject::Create("vignette");
    auto* button = engine::GameObject::Create("cta");
    button->transform().localScale = {1.5f, 1.5f, 1};
    auto* host = engine::GameObject::Create("vignetteAds");
    host->SetActive(false);
    auto* ads = host->AddComponent<VignetteAds>();
    ads->vignette = vignette;
    ads->button = button;
    ads->buttonAnchoredY = 240;
    host->SetActive(true);
    EXPECT_FALSE(vignette->activeSelf());
    EXPECT_FALSE(button->activeSelf());

    ads->ShowVignette();
    engine::Scene::Frame(0.0f);
    EXPECT_TRUE(vignette->activeSelf());
    EXPECT_TRUE(button->activeSelf());
    // The 240 set earlier is remembered as the resting place; showing the vignette drops the
    // button to -100, from where it climbs back.
    EXPECT_EQ(ads->buttonAnchoredY, -100);
    // The fade is complete at 0.3 s and the button is in place at 0.5 s.
    engine::Scene::Frame(0.3f);
    EXPECT_NEAR(ads->vignetteAlpha, 1, 1e-4);
    engine::Scene::Frame(0.2f);
    EXPECT_NEAR(ads->buttonAnchoredY, 240, 1e-3);
    engine::Scene::Frame(0.2f);  // the pulse has reached its low point
    // The pulse shrinks the button to 0.8 of its resting scale, 1.5 · 0.8 = 1.2, and returns to
    // 1.5 in the next 0.2 s.
    EXPECT_NEAR(button->transform().localScale.x, 1.2f, 0.05f);
    engine::Scene::Frame(0.2f);
    EXPECT_NEAR(button->transform().localScale.x, 1.5f, 0.05f);
}

}  // namespace
