/*
 * Checks a boss from setup to death, together with the health bar and damage numbers that follow
 * it. Setup scales the challenge's values, each GetDamage call takes the boss's own damage value
 * off its health, and the fixture collects the strike and death events. Health, texts and the
 * front bar change within the call, while the flash, the trailing bar and the rising numbers need
 * frames of 0.02 s to move.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Boss/Boss.h"
#include "game/Boss/BossUI.h"
#include "game/Creature/CreatureAnimations.h"
#include "game/Data/Challenge/BossFightChallengeSO.h"
#include "game/Scene/BossTemplate.h"

namespace {
constexpr float dt = 0.02f;

class BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        challenge.bossHp = 100;
        challenge.creatureAttack = 5;
        challenge.valuesScaleFactor = 2;
        boss = BossTemplate::Build(nullptr)->GetComponent<Boss>();
        ui = boss->gameObject()->GetComponentInChildren<BossUI>();
        boss->OnGetDamage.Subscribe([this](BigNumber d) { strikes.push_back(d); });
        Boss::OnBossDeath.Subscribe([this] { ++deaths; });
    }
    void TearDown() override { engine::Scene::Reset(); }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(dt);
    }

    BossFightChallengeSO challenge;
    Boss* boss = nullptr;
    BossUI* ui = nullptr;
    std::vector<BigNumber> strikes;
    int deaths = 0;
};

TEST_F(BossTest, SetupGrowsWithTheObjectIndexAndTheTwentiethStrikeKills) {
    boss->Setup(&challenge, 0);
    EXPECT_EQ(boss->hp, 100);  // index 0: multiplier 1 whatever the factor
    EXPECT_EQ(boss->damage, 5);

    // The factor 2 is raised to the index: 2 to the power of 3 is 8, so health is 100 × 8 and
    // damage 5 × 8. Both grow alike, so the number of strikes needed stays at twenty.
    boss->Setup(&challenge, 3);
    EXPECT_EQ(boss->hp, 800);
    EXPECT_EQ(boss->currentHp, 800);
    EXPECT_EQ(boss->damage, 40);
    Frame();
    // 19 × 40 = 760, which leaves exactly one strike of health.
    for (int i = 0; i < 19; ++i) boss->GetDamage();
    EXPECT_EQ(boss->currentHp, 40);
    EXPECT_FALSE(boss->isDead);
    EXPECT_EQ(deaths, 0);
    boss->GetDamage();
    EXPECT_EQ(boss->currentHp, 0);
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(boss->bossAnimations->track.animation, "death");

    // Dead: nothing changes, raises or plays.
    const int shown = boss->hitsShown;
    boss->GetDamage();
    EXPECT_EQ(strikes.size(), 20u);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(boss->hitsShown, shown);
}

TEST_F(BossTest, AnOverkillStopsAtZeroAndStillShowsTheFullDamage) {
    challenge.bossHp = 12;
    boss->Setup(&challenge, 0);
    Frame();
    boss->GetDamage();
    boss->GetDamage();
    boss->GetDamage();  // 2 left, 5 dealt
    EXPECT_EQ(boss->currentHp, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(strikes.back(), 5);
    ASSERT_FALSE(ui->damageTexts.empty());
    EXPECT_EQ(ui->damageTexts.back()->text, "5");
    EXPECT_EQ(ui->hpText->text, "0/12");
    EXPECT_EQ(ui->healthBarFill->fillAmount(), 0);
}

TEST_F(BossTest, AStrikeDuringTheCounterAttackHurtsWithoutFlash) {
    boss->Setup(&challenge, 0);
    Frame();
    boss->Attack();
    EXPECT_EQ(boss->bossAnimations->track.animation, "attack");
    boss->GetDamage();
    EXPECT_EQ(boss->currentHp, 95);
    EXPECT_EQ(ui->damageTexts.size(), 1u);
    EXPECT_EQ(boss->hitsShown, 0);
    EXPECT_FALSE(boss->hitAnimation.IsActive());

    // Cleared by hand to end the counter-attack without playing its animation through.
    boss->isAttacking = false;
    boss->GetDamage();
    EXPECT_TRUE(boss->hitAnimation.IsActive());
    boss->GetDamage();  // the running flash goes on; sound and hit animation play again
    EXPECT_EQ(boss->hitsShown, 2);
    // 0.24 s is enough for the flash to finish, although a second strike came while it ran.
    Frame(12);
    EXPECT_FALSE(boss->hitAnimation.IsActive());
    EXPECT_EQ(boss->fillPhase, 0);
}

TEST_F(BossTest, TheBarDropsAtOnceTrailsBehindAndNumbersRiseThenGo) {
    challenge.bossHp = 2000000;
    challenge.creatureAttack = 500000;
    boss->Setup(&challenge, 0);
    Frame();
    EXPECT_EQ(ui->hpText->text, "2.0M/2.0M");
    boss->GetDamage();
    EXPECT_EQ(ui->hpText->text, "1.5M/2.0M");
    // 1.5M of 2M is 0.75. The front bar jumps there without a frame, and the back bar still stands
    // at 1.
    EXPECT_FLOAT_EQ(ui->healthBarFill->fillAmount(), 0.75f);
    EXPECT_EQ(ui->healthBarFillBack->fillAmount(), 1);
    ASSERT_EQ(ui->damageTexts.size(), 1u);
    EXPECT_EQ(ui->damageTexts.front()->text, "500.0K");
    EXPECT_EQ(ui->damageTexts.front()->rectTransform()->anchoredPosition.y, -150);

    // 0.1 s in, the back bar is on its way between 1 and 0.75. At 0.3 s it has caught up.
    Frame(5);
    EXPECT_LT(ui->healthBarFillBack->fillAmount(), 1);
    EXPECT_GT(ui->healthBarFillBack->fillAmount(), 0.75f);
    Frame(10);
    EXPECT_FLOAT_EQ(ui->healthBarFillBack->fillAmount(), 0.75f);
    EXPECT_GT(ui->damageTexts.front()->rectTransform()->anchoredPosition.y, -150);
    EXPECT_EQ(ui->damageTexts.front()->color.a, 1);  // fades only after 0.5 s
    // Now 0.9 s after the strike, so the fade is more than half done. Ten more frames make 1.1 s,
    // by which time the number has left the list.
    Frame(30);
    EXPECT_LT(ui->damageTexts.front()->color.a, 0.5f);
    Frame(10);
    EXPECT_TRUE(ui->damageTexts.empty());
}
}  // namespace
