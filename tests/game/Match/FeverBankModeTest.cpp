/*
 * Tests the two charge bars and the timed modes they lead to. Both counters live in the save
 * record and rise with summoning; a full fever bar starts its mode by itself, while a full bank
 * bar waits for SetBankModeState. A test first writes the saved counters, then calls Build, and
 * from there drives the pointer or the managers directly. Every fill value the managers report is
 * collected in order, so front() is the state on loading and back() the latest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/BankModeManager.h"
#include "game/FeverModeManager.h"
#include "tests/game/Match/LoopFixture.h"

namespace {
class FeverBankModeTest : public LoopFixture {
protected:
    // The managers and the subscriptions come before BuildPlay because that runs the first frame,
    // and the fills reported up to then have to be caught. Saved counters must be set before this
    // call.
    void Build() {
        fever = engine::GameObject::Create("fever")->AddComponent<FeverModeManager>();
        bank = engine::GameObject::Create("bank")->AddComponent<BankModeManager>();
        FeverModeManager::OnFeverModeCounterUpdated.Subscribe([this](float f) { feverFill.push_back(f); });
        BankModeManager::OnBankModeCounterUpdated.Subscribe([this](float f) { bankFill.push_back(f); });
        BuildPlay();
    }
    int Fever() { return record().playerFeverModeCounter; }
    int Bank() { return record().playerBankModeCounter; }

    FeverModeManager* fever = nullptr;
    BankModeManager* bank = nullptr;
    std::vector<float> feverFill, bankFill;
};

TEST_F(FeverBankModeTest, ASummonStartAndEachDamageCycleChargeBothBarsFromTheSavedCharge) {
    record().playerFeverModeCounter = 50;
    record().playerBankModeCounter = 150;
    Build();
    // Before the first frame the bars show the saved charge.
    ASSERT_FALSE(feverFill.empty());
    // The targets are 200 for fever and 300 for the bank, so 50 and 150 show as a quarter and a
    // half.
    EXPECT_FLOAT_EQ(feverFill.front(), 0.25f);
    EXPECT_FLOAT_EQ(bankFill.front(), 0.5f);

    HoldUntil([&] { return Count("dps") == 3; });
    Release(2);
    // One summon start and three damage cycles add 4 to each counter: 50 becomes 54 and 150
    // becomes 154.
    EXPECT_EQ(Fever(), 54);
    EXPECT_EQ(Bank(), 154);
    EXPECT_FLOAT_EQ(feverFill.back(), 54.0f / 200);
    EXPECT_FLOAT_EQ(bankFill.back(), 154.0f / 300);
}

TEST_F(FeverBankModeTest, FeverStartsAtItsTargetMakesSummoningFreeAndEndsWithAnEmptyCounter) {
    record().playerFeverModeCounter = 199;
    Build();
    Hold();  // the summon start is the 200th count
    ASSERT_TRUE(fever->feverModeActive);
    const float started = engine::Time::time();
    // Reaching the target empties the counter at once, so from here the bar shows the time left
    // instead of the charge.
    EXPECT_EQ(Fever(), 0);
    EXPECT_NEAR(fever->feverModeTimer, 15, dt + 1e-4);

    const BigNumber stamina = player->stamina;
    Hold(100);  // 2 s of free summoning; counts are paused
    // The recovery stat is 0 in this fixture, so an unchanged value means that nothing was spent,
    // not that it was refilled.
    EXPECT_EQ(player->stamina, stamina);
    EXPECT_EQ(Fever(), 0);
    EXPECT_GT(Bank(), 2);  // the bank bar still charges, on shorter cycles
    EXPECT_NEAR(feverFill.back(), fever->feverModeTimer / 15, 1e-6);
    // After 2 of the 15 s the bar stands near 13 / 15, about 0.87; two frames of slack cover the
    // starting frame and the order of updates.
    EXPECT_NEAR(feverFill.back(), (15 - 100 * dt) / 15, 2 * dt / 15);

    Release();
    // 1000 frames are 20 s, more than the 15 s the mode lasts.
    FramesUntil([&] { return !fever->feverModeActive; }, 1000);
    EXPECT_NEAR(engine::Time::time() - started, 15, dt + 1e-3);
    EXPECT_EQ(fever->feverModeTimer, 0);
    EXPECT_EQ(feverFill.back(), 0);
    EXPECT_EQ(Fever(), 0);
}

TEST_F(FeverBankModeTest, BankHandlersSeeTheOldFlagAndTheBankObjectTakesTheField) {
    // Made without Object(), so it is not in the list of ordinary objects and can reach the field
    // only through bankModeObject.
    EnemyDataSO& vault = Make<EnemyDataSO>("vault");
    vault.enemyPrefab = CreatureTemplate::name;
    vault.baseDefense = 50;
    config.bankModeObject = &vault;
    record().playerBankModeCounter = 299;
    Build();

    std::vector<std::string> seen;
    BankModeManager::OnBankModeStarted.Subscribe(
        [&] { seen.push_back(std::string("started:") + (BankModeManager::Active() ? "on" : "off")); });
    BankModeManager::OnBankModeEnded.Subscribe(
        [&] { seen.push_back(std::string("ended:") + (BankModeManager::Active() ? "on" : "off")); });

    EXPECT_FALSE(bank->BankModeReady());
    bank->IncrementCounter();
    bank->IncrementCounter();
    EXPECT_EQ(Bank(), 300);  // held at the target until the player starts it
    EXPECT_TRUE(bank->BankModeReady());
    EXPECT_FALSE(bank->bankModeActive);

    bank->SetBankModeState(true);
    EXPECT_TRUE(bank->bankModeActive);
    EXPECT_EQ(Bank(), 0);
    EXPECT_EQ(bank->bankModeTimer, 20);
    // Announced before the flag: the selected object is placed afresh, bank objects follow.
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->enemyDataSO, object);
    // Completing the selected object makes room for the next one, which is chosen with the flag
    // already set.
    Current()->Summon(1e9);
    FramesUntil([&] { return Current() && Current()->enemyDataSO == &vault; }, 100);
    EXPECT_EQ(Current()->enemyDataSO, &vault);
    bool logged = false;
    for (const auto& line : engine::Log::Captured()) logged |= line.message == "Set bank mode state: True";
    EXPECT_TRUE(logged);

    bank->IncrementCounter();  // paused while it runs
    EXPECT_EQ(Bank(), 0);
    // 1100 frames are 22 s, enough for the 20 s timer to run out.
    FramesUntil([&] { return !bank->bankModeActive; }, 1100);
    // Both handlers run before the flag changes, so each sees the state that is about to end.
    EXPECT_EQ(seen, (std::vector<std::string>{"started:off", "ended:on"}));
    EXPECT_NEAR(bank->bankModeTimer, 0, 1e-6);
    EXPECT_EQ(bankFill.back(), 0);
}

TEST_F(FeverBankModeTest, TheDesignKeysWorkOnlyWithTheDevelopmentFlag) {
    Build();
    // The case without the flag has to come first: modes started by the other case would still be
    // running when it is checked.
    for (bool devKeys : {false, true}) {
        SCOPED_TRACE(devKeys);
        fever->devKeys = bank->devKeys = devKeys;
        engine::Input::PressKey(engine::KeyCode::b);
        engine::Input::PressKey(engine::KeyCode::space);
        Frame();
        EXPECT_EQ(bank->bankModeActive, devKeys);
        EXPECT_EQ(fever->feverModeActive, devKeys);
        Frame();
    }
}
}  // namespace
