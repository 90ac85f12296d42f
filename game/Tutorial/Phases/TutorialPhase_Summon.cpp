/*
 * Drives the summoning lesson, which can finish in two ways: a creature is summoned, or enough
 * summoning time adds up. A routine hosted by the TutorialManager checks the player each frame,
 * toggles the overlay and, once the total is reached, hands over to the damage-timer event. Both
 * routes meet in EndPhase, which drops the subscriptions and the routine before the tutorial
 * advances.
 */
#include "game/Tutorial/Phases/TutorialPhase_Summon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Creature/Creature.h"
#include "game/Player/PlayerController.h"
#include "game/Tutorial/TutorialManager.h"

void TutorialPhase_Summon::StartPhase() {
    timer = 0;
    totalSummonTime = 0;
    // Ids left from an earlier run are dropped first, so one event cannot end the phase twice.
    Unsubscribe();
    if (TutorialManager* manager = TutorialManager::Instance())
        summonCo = manager->StartCoroutine(UpdatePhase());
    summonedId_ = Creature::OnCreatureSummoned.Subscribe([this](Creature*) { EndPhase(); });
}

engine::Routine TutorialPhase_Summon::UpdatePhase() {
    for (;;) {
        TutorialManager* manager = TutorialManager::Instance();
        engine::GameObject* ui = manager ? manager->CurrentTutorialUI() : nullptr;
        // StartPhase runs before the manager creates the overlay, so the routine idles until there
        // is one, and neither counter moves meanwhile.
        if (ui) {
            PlayerController* player = PlayerController::Instance();
            const float dt = engine::Time::deltaTime();
            if (player && player->isSummoning) {
                ui->SetActive(false);
                timer = 0;
                // Grows across separate holds while timer restarts: 1.5 s, a release, then 1.6 s
                // gives 3.1, past the 3 needed.
                totalSummonTime += dt;
                if (totalSummonTime >= summonTimeToEnd) {
                    dpsTimerId_ =
                        PlayerController::OnSummonDpsTimer.Subscribe([this] { OnSummonDpsTimer(); });
                    co_return;
                }
            } else if (timer >= hintDelay) {
                ui->SetActive(true);
            } else {
                timer += dt;
            }
        }
        co_await engine::NextFrame();
    }
}

void TutorialPhase_Summon::OnSummonDpsTimer() {
    PlayerController::OnSummonDpsTimer.Unsubscribe(dpsTimerId_);
    dpsTimerId_ = 0;
    if (PlayerController* player = PlayerController::Instance()) player->FinishSummoning();
    EndPhase();
}

void TutorialPhase_Summon::Unsubscribe() {
    Creature::OnCreatureSummoned.Unsubscribe(summonedId_);
    PlayerController::OnSummonDpsTimer.Unsubscribe(dpsTimerId_);
    summonedId_ = dpsTimerId_ = 0;
}

void TutorialPhase_Summon::EndPhase() {
    Unsubscribe();
    if (TutorialManager* manager = TutorialManager::Instance()) manager->StopCoroutine(summonCo);
    summonCo = {};
    TutorialPhaseSO::EndPhase();
}

void TutorialPhase_Summon::Dispose() {
    Unsubscribe();
    // The routine goes with the manager that hosts it.
    summonCo = {};
}
