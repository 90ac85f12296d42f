/*
 * Runs a challenge from the button press to the cooldown after its result. StartChallengeButton
 * picks the challenge for the selected object and announces it, and StartChallenge then sets the
 * clock going and subscribes to summons and, in a boss fight, to the boss's death. Update,
 * OnCreatureSummoned and OnBossDeath all finish through EndChallenge, which pays a win at once.
 * GetChallengeRewards shows that payment, and ContinueAfterEndChallenge closes the result and
 * starts the cooldown. The challengeStarted flag decides which timer runs and which calls are
 * ignored.
 */
#include "game/ChallengeManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Boss/Boss.h"
#include "game/Creature/CreatureEvents.h"
#include "game/Data/Challenge/ChallengeDataSO.h"
#include "game/Data/Challenge/NormalChallengeDataSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/ShownRecordKeeper.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/SDK/ZTAnalytics.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Vibration/HapticFeedback.h"

namespace {
const char* ModeName(MatchMode mode) {
    return mode == MatchMode::bossFight ? "bossFight" : "normal";
}
}  // namespace

void ChallengeManager::Awake() {
    LiveInstance<ChallengeManager>::Publish(this);
}

void ChallengeManager::OnDestroy() {
    Unsubscribe();
    LiveInstance<ChallengeManager>::Withdraw(this);
}

// An id of 0 means not subscribed, so this can be called at any time and repeatedly.
void ChallengeManager::Unsubscribe() {
    if (summonedId_) CreatureEvents::OnCreatureSummoned.Unsubscribe(summonedId_);
    if (bossDeathId_) Boss::OnBossDeath.Unsubscribe(bossDeathId_);
    summonedId_ = bossDeathId_ = 0;
}

void ChallengeManager::Update() {
    const float dt = engine::Time::deltaTime();
    if (challengeStarted) {
        challengeTimer = std::max(challengeTimer - dt, 0.0f);
        // Listeners get the final 0 before the challenge ends. The clamp also matters to
        // EndChallenge, which tells a timeout from giving up by the timer having reached 0.
        OnChallengeTimerUpdated.Invoke(challengeTimer);
        if (challengeTimer <= 0) EndChallenge(false);
    } else if (cooldownTimer > 0) {
        cooldownTimer = std::max(cooldownTimer - dt, 0.0f);
        OnChallengeCooldownTimerUpdated.Invoke(cooldownTimer);
    }
}

void ChallengeManager::StartChallengeButton() {
    if (cooldownTimer > 0) {
        if (ToastMessageUI* toast = ToastMessageUI::Instance())
            toast->ScheduleToastMessage("Please wait cooldown time", ToastMessageUI::Type::warning);
        return;
    }
    SaveLoadManager* save = SaveLoadManager::Instance();
    GameDesignSO* config = GameDesign::Config();
    EnemyDataSO* object = save ? save->GetPlayerData().selectedObject.Value() : nullptr;
    if (!object || !config) {
        engine::Log::Error(
            "ChallengeManager: save record: selectedObject names no object; no challenge prepared");
        return;
    }
    const MatchMode mode = object->isDynamic ? MatchMode::bossFight : MatchMode::normal;
    auto& unlocked = save->GetPlayerData().unlockedObjects;
    // Looked up with find, so that merely pressing the button adds no entry to the save record. An
    // object without an entry starts at level 0.
    auto saved = unlocked.find(object->GetSave());
    const int level = saved == unlocked.end() ? 0 : saved->second.challengeLevel;
    // The button is offered only where a rung exists, but design data must never crash play.
    auto ladder = config->challengesData.find(mode);
    // The level is an index into the ladder: three rungs allow levels 0 to 2. Winning the last one
    // saves level 3, which ends up here and prepares nothing.
    if (ladder == config->challengesData.end() || level < 0 ||
        level >= static_cast<int>(ladder->second.size()) || !ladder->second[level]) {
        engine::Log::Error(std::string("GameDesign.json: challengesData has no ") + ModeName(mode) +
                           " challenge at level " + std::to_string(level));
        return;
    }

    currentChallengeObject = object;
    currentChallengeMode = mode;
    currentChallengeLevel = level;
    currentChallengeData = ladder->second[level];
    auto it = std::find(config->objects.begin(), config->objects.end(), object);
    // The index is -1 when the design's object list lacks the object; it then appears as -1 in the
    // analytics event names.
    currentChallengeObjectIndex =
        it == config->objects.end() ? -1 : static_cast<int>(it - config->objects.begin());
    destroyedObjectCounter = 0;
    // The clock is set here but stands still until StartChallenge, so listeners can show the full
    // time during the lead-in.
    challengeTimer = currentChallengeData->duration;
    OnPreChallengeStarted.Invoke(currentChallengeObject, currentChallengeData);
}

void ChallengeManager::StartChallenge() {
    if (!currentChallengeData || challengeStarted) return;
    // Subscribing again would overwrite the stored ids and leave the old subscriptions with no way
    // to remove them.
    Unsubscribe();
    if (currentChallengeMode == MatchMode::bossFight)
        bossDeathId_ = Boss::OnBossDeath.Subscribe([this] { OnBossDeath(); });
    summonedId_ =
        CreatureEvents::OnCreatureSummoned.Subscribe([this](Creature* c) { OnCreatureSummoned(c); });
    challengeStarted = true;
    OnChallengeStarted.Invoke(currentChallengeData, currentChallengeMode);
    ZTAnalytics::NewDesignEvent("ChallengeStarted:" + std::to_string(currentChallengeLevel) + ":" +
                                    std::to_string(currentChallengeObjectIndex),
                                0);
}

void ChallengeManager::OnCreatureSummoned(Creature*) {
    if (!challengeStarted) return;
    // Each summon buys a second, with no upper limit: 12 s left becomes 13 s. Listeners hear of it
    // at the next Update.
    challengeTimer += 1;
    if (currentChallengeMode == MatchMode::bossFight) {
        // A boss fight has no summon target, so listeners get zeros; its win comes from
        // OnBossDeath.
        OnChallengeObjectDestroyed.Invoke(0, 0);
        return;
    }
    auto* normal = dynamic_cast<NormalChallengeDataSO*>(currentChallengeData);
    const int target = normal ? normal->targetToReach : 0;
    destroyedObjectCounter += 1;
    OnChallengeObjectDestroyed.Invoke(destroyedObjectCounter, target);
    // With a target of 10, the tenth summon wins. The count goes out first, so listeners see 10 of
    // 10 before the end.
    if (destroyedObjectCounter >= target) EndChallenge(true);
}

void ChallengeManager::OnBossDeath() {
    EndChallenge(true);
}

void ChallengeManager::EndChallenge(bool challengeCompleted) {
    // A second end (give-up after the result, a late boss death) would report and pay twice.
    if (!challengeStarted) return;
    // Cleared before anything is raised, so a handler that calls back into EndChallenge returns at
    // the check above.
    challengeStarted = false;
    challengeWon = challengeCompleted;
    challengeLost = !challengeCompleted;
    Unsubscribe();
    // Handlers can already read challengeWon and challengeLost, but the payment comes later: the
    // saved level and resources are still those from before the win.
    OnChallengeEnded.Invoke(currentChallengeData, currentChallengeObject, challengeCompleted);
    const std::string where =
        std::to_string(currentChallengeLevel) + ":" + std::to_string(currentChallengeObjectIndex);
    if (challengeCompleted) {
        ZTAnalytics::NewDesignEvent("ChallengeCompleted:" + where, 0);
        HapticFeedback::Notification(HapticFeedback::NotificationFeedback::Success);
        PayWin();
    } else {
        const char* reason = challengeTimer <= 0 ? "timeUp" : "giveUp";
        ZTAnalytics::NewDesignEvent(std::string("ChallengeFailed:") + reason + ":" + where, 0);
        HapticFeedback::Notification(HapticFeedback::NotificationFeedback::Error);
    }
}

void ChallengeManager::PayWin() {
    // Paid and saved as it is won, not when its result is answered: a player who quits on the
    // result popup keeps the win. The result's button then only shows it.
    if (!currentChallengeObject || !currentChallengeData) return;
    ShownRecordKeeper* resources = ShownRecordKeeper::Live();
    // The order inside matters: Rewards reads the live save record, so the amounts are worked out
    // before the unlock and the level change it. Without a record keeper only the level goes up.
    auto pay = [this, resources] {
        if (resources)
            for (const auto& [resource, amount] :
                 currentChallengeData->Rewards(currentChallengeObject, SaveLoadManager::LiveRecord()))
                resources->AddResource(resource,
                                       resource->MultipliedRewardValue(amount, SaveLoadManager::LiveRecord()),
                                       std::nullopt, true);
        if (currentChallengeData->unlockNewObject && resources)
            resources->UnlockNewObject(currentChallengeObject);
        if (SaveLoadManager* save = SaveLoadManager::Instance()) {
            // This moves the object to its next rung: a win at level 0 saves 1, which the next
            // button press uses as its index.
            save->GetPlayerData().unlockedObjects[currentChallengeObject->GetSave()].challengeLevel += 1;
            save->SetDirty();
        }
    };
    // PayUnseen runs the payment and hands back the steps that will show it, which wait in
    // winShows_ until the result is answered.
    if (resources)
        winShows_ = resources->PayUnseen(pay);
    else
        pay();
}

void ChallengeManager::GetChallengeRewards() {
    // Only once per win: the object is cleared after showing.
    if (!challengeWon || !currentChallengeObject || !currentChallengeData) return;
    // The exchange empties the list before the first step runs, so no step can be played twice,
    // not even by ContinueAfterEndChallenge.
    for (auto& show : std::exchange(winShows_, {})) show();
    currentChallengeObject = nullptr;
}

void ChallengeManager::ContinueAfterEndChallenge() {
    // A win left without its reward button still shows what it paid.
    for (auto& show : std::exchange(winShows_, {})) show();
    // The cooldown starts when the player leaves the result, not when the challenge ends, so time
    // spent on the popup doesn't shorten it.
    cooldownTimer = cooldownDuration;
    // GetChallengeRewards needs challengeWon, so it has to be called before this point to have an
    // effect.
    challengeWon = challengeLost = false;
    OnContinueAfterChallengeEnded.Invoke();
}
