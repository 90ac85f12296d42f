/*
 * Plays the game through a simulated pointer and the popups' own cells. Each Update first advances
 * a pending tap, which owns the pointer until it has settled; otherwise Hold decides whether to
 * press on the field, and at intervals PlayMenus runs through the menu chores. Taps are spread
 * over several frames, while most chores open a popup, act on its cells and close it again within
 * one call. Hold and StepTap share pointerHeld, so both must keep it in step with the pointer they
 * set.
 */
#include "game/AutoPlayer/AutoPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/AutoPlayer/SessionCounters.h"
#include "game/BankModeManager.h"
#include "game/ChallengeManager.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/FeverModeManager.h"
#include "game/Player/PlayerController.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/ChallengeUI.h"
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsCell.h"
#include "game/UI/DailyLoginGiftsPopup/DailyLoginGiftsPopup.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsCell.h"
#include "game/UI/FreeGiftsPopup/FreeGiftsPopup.h"
#include "game/UI/Hud/BankModeButton.h"
#include "game/UI/Hud/ChallengeButton.h"
#include "game/UI/MissionsPopup/MissionCell.h"
#include "game/UI/MissionsPopup/MissionsPopup.h"
#include "game/UI/ObjectsPopup/ObjectCell.h"
#include "game/UI/ObjectsPopup/ObjectsPopup.h"
#include "game/UI/RandomBoxPopup/OpenRandomBoxCell.h"
#include "game/UI/RandomBoxPopup/RandomBoxOpening.h"
#include "game/UI/RandomBoxPopup/RandomBoxPopup.h"
#include "game/UI/TeamPopup/EquippableCell.h"
#include "game/UI/TeamPopup/EquippablesPopup.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

using engine::GameObject;

namespace {
// A null object counts as hidden, so optional buttons can be passed without a check.
bool Shown(const GameObject* go) {
    return go && go->activeInHierarchy();
}

// Bounds the chains of claims and purchases one look may make.
constexpr int kMaxRepeats = 50;

// The badge asks whether the worn item is the last owned one of its category; that item is
// the one to wear. (Every item of a category answers IsBestUnlocked alike, so it cannot pick.)
const EquippableDataSO* BestOwned(const std::vector<EquippableDataSO*>& items) {
    // Searches from the end because later items rank higher: with A and B owned and C locked, B is
    // returned. Null entries are skipped.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (*it && (*it)->Unlocked(SaveLoadManager::LiveRecord())) return *it;
    return nullptr;
}
}  // namespace

void AutoPlayer::Start() {
    // These are looked up once and kept. Any of them may be null, and each chore tests its own, so
    // a scene without one simply skips that chore.
    challengeButton_ = engine::Scene::FindObjectOfType<ChallengeButton>(true);
    challengeUi_ = engine::Scene::FindObjectOfType<ChallengeUI>(true);
    bankButton_ = engine::Scene::FindObjectOfType<BankModeButton>(true);
    missions_ = engine::Scene::FindObjectOfType<MissionsPopup>(true);
    freeGifts_ = engine::Scene::FindObjectOfType<FreeGiftsPopup>(true);
    loginGifts_ = engine::Scene::FindObjectOfType<DailyLoginGiftsPopup>(true);
    randomBoxes_ = engine::Scene::FindObjectOfType<RandomBoxPopup>(true);
    equippables_ = engine::Scene::FindObjectOfType<EquippablesPopup>(true);
    objects_ = engine::Scene::FindObjectOfType<ObjectsPopup>(true);
}

void AutoPlayer::Update() {
    // A tap and the field hold would fight over the same pointer, so nothing else runs during a
    // tap. The menu timer stands still meanwhile too.
    if (StepTap()) return;
    Hold();
    if (!playMenus) return;
    menuTimer_ += engine::Time::deltaTime();
    if (menuTimer_ < menuInterval) return;
    // The excess is dropped rather than carried over, so one very long frame leads to one look,
    // not several in a row.
    menuTimer_ = 0;
    PlayMenus();
}

void AutoPlayer::Hold() {
    PlayerController* player = PlayerController::Instance();
    bool hold = false;
    if (player) {
        const float stamina = player->StaminaNomalized();
        // A challenge runs on the clock and fever costs no stamina: no resting then.
        const bool hurry = (ChallengeManager::Instance() && ChallengeManager::Instance()->challengeStarted) ||
                           FeverModeManager::Active();
        // Cleared before the switch, so a challenge or fever that starts during a rest lets the
        // press happen in this same frame.
        if (hurry || stamina >= resumeFrom) resting_ = false;
        switch (player->summoningState) {
            case PlayerController::SummoningState::summoning:
                if (!hurry && stamina < restBelow) resting_ = true;
                hold = !resting_;
                break;
            case PlayerController::SummoningState::idle:
                // Presses only if the pointer was up last frame. When an object is finished with
                // the pointer still down, the first idle frame lifts it and the next presses
                // again, which gives the fresh press a new summon needs.
                hold = !pointerHeld && !resting_;
                break;
            case PlayerController::SummoningState::exhaust:
                hold = false;
                break;
        }
    }
    // Without a player, hold is still false here, so the pointer is lifted rather than left in its
    // last state.
    pointerHeld = hold;
    // Read by the next frame's input step.
    engine::Input::SetPointer(hold, pointerPosition);
}

// The tutorial and a challenge's screens have their own answers; menus wait for them.
bool AutoPlayer::Busy() const {
    if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->CurrentPhase())
        return true;
    if (ChallengeManager* challenge = ChallengeManager::Instance();
        challenge && (challenge->challengeStarted || challenge->challengeWon || challenge->challengeLost))
        return true;
    // The screen itself counts as well as the flags, which covers the time before a challenge has
    // started and after its flags are cleared.
    return challengeUi_ && challengeUi_->gameObject()->activeInHierarchy();
}

// Only arms the tap; the pointer first moves in the next Update, through StepTap. The centre is
// taken now, so a target that moves afterwards is tapped where it was. A null target or one
// without a RectTransform leaves the tap state unchanged.
void AutoPlayer::Tap(GameObject* target) {
    auto* rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    tapPosition_ = rect->WorldRect().center();
    tapStep_ = TapStep::release;
}

// Lift, press, lift, then let the screen answer. True while a tap owns the pointer.
bool AutoPlayer::StepTap() {
    switch (tapStep_) {
        case TapStep::none:
            // With settleFrames at 6, a tap takes three pointer frames and then six idle ones, so
            // Hold is kept off for nine updates.
            if (settle_ == 0) return false;
            --settle_;
            return true;
        case TapStep::release:
            // Hold may have left the pointer down on the field. Without this lift the next step
            // would continue that hold instead of starting a press on the button.
            engine::Input::SetPointer(false, tapPosition_);
            pointerHeld = false;
            tapStep_ = TapStep::press;
            return true;
        case TapStep::press:
            engine::Input::SetPointer(true, tapPosition_);
            tapStep_ = TapStep::lift;
            return true;
        case TapStep::lift:
            engine::Input::SetPointer(false, tapPosition_);
            tapStep_ = TapStep::none;
            settle_ = settleFrames;
            return true;
    }
    return false;
}

void AutoPlayer::PlayMenus() {
    // The goal popup of a prepared challenge waits for its start button.
    if (challengeUi_ && Shown(challengeUi_->challengeGoalPopup) &&
        Shown(challengeUi_->startChallengeButton)) {
        Tap(challengeUi_->startChallengeButton);
        return;
    }
    // Has to follow the goal popup test above: an active challenge screen counts as busy, so
    // asking first could leave the start button untapped.
    if (Busy()) return;
    // Claims and gifts come before boxes and upgrades, so whatever they pay can be spent in the
    // same look.
    ClaimLoginGift();
    ClaimMissions();
    TakeFreeGifts();
    Equip();
    OpenBoxes();
    UpgradeStats();
    SelectNewestObject();
    // Bank mode hides the challenge button, so a ready challenge goes first.
    if (PrepareChallenge()) return;
    StartBankMode();
}

template <class F>
void AutoPlayer::WithPopupOpen(GenericPopup* popup, F&& work) {
    // Runs the work with the popup active and then restores its own active flag, so a popup that
    // was already open stays open. The work must finish within the call, because the popup may be
    // closed right after it.
    if (!popup) return;
    GameObject* go = popup->gameObject();
    const bool wasOpen = go->activeSelf();
    go->SetActive(true);
    work();
    if (!wasOpen) go->SetActive(false);
}

// Buys straight through the stat data, without a popup. Each round searches again because a
// purchase changes both the balance and the prices: with costs 30, 10 and 20 the 10 goes first,
// and if it then costs 15 it is bought again while affordable.
bool AutoPlayer::UpgradeStats() {
    GameDesignSO* config = GameDesign::Config();
    if (!config) return false;
    bool bought = false;
    for (int i = 0; i < kMaxRepeats; ++i) {
        PlayerStatDataSO* cheapest = nullptr;
        BigNumber best;
        for (const auto& [type, stat] : config->playerStats) {
            if (!stat || !stat->CanUpgradeStat(SaveLoadManager::LiveRecord())) continue;
            const BigNumber cost = stat->GetStatUpgradeCost(SaveLoadManager::LiveRecord());
            // The null test comes first because best holds no real cost until a stat has been
            // picked. On equal costs the earlier stat is kept.
            if (!cheapest || cost < best) cheapest = stat, best = cost;
        }
        if (!cheapest) break;
        cheapest->UpgradeStat(ResourcesManager::LiveKeeper());
        bought = true;
    }
    return bought;
}

// True means a tap has been armed, and PlayMenus then stops so that bank mode does not start
// underneath it. The goal popup this may bring up is answered in a later look.
bool AutoPlayer::PrepareChallenge() {
    ChallengeManager* manager = ChallengeManager::Instance();
    if (!manager || !challengeButton_ || manager->cooldownTimer > 0 || BankModeManager::Active())
        return false;
    GameObject* button = challengeButton_->challengeButton;
    if (!challengeButton_->gameObject()->activeInHierarchy() || !Shown(button)) return false;
    Tap(button);
    return true;
}

bool AutoPlayer::StartBankMode() {
    BankModeManager* manager = BankModeManager::Instance();
    if (!manager || !bankButton_ || manager->bankModeActive || !manager->BankModeReady()) return false;
    bankButton_->ActivateBankMode();
    return true;
}

bool AutoPlayer::ClaimMissions() {
    if (!missions_ || !missions_->ShouldShowNotificationBadge()) return false;
    WithPopupOpen(missions_, [&] {
        // Cells are collected again each round, since a claim can change what the popup shows. A
        // round without a claim ends the loop even if the badge is still lit, so it cannot spin to
        // the limit.
        for (int i = 0; i < kMaxRepeats && missions_->ShouldShowNotificationBadge(); ++i) {
            bool claimed = false;
            for (MissionCell* cell : missions_->gameObject()->GetComponentsInChildren<MissionCell>()) {
                if (!cell->missionDataSO ||
                    !cell->missionDataSO->CanClaimMission(SaveLoadManager::LiveRecord()))
                    continue;
                cell->ClaimRewardButton();
                claimed = true;
            }
            if (!claimed) break;
        }
    });
    return true;
}

bool AutoPlayer::ClaimLoginGift() {
    if (!loginGifts_ || !loginGifts_->ShouldShowNotificationBadge()) return false;
    WithPopupOpen(loginGifts_, [&] {
        auto cells = loginGifts_->gameObject()->GetComponentsInChildren<DailyLoginGiftsCell>();
        // One claim per look, made on the first cell; a popup without cells is left alone.
        if (!cells.empty()) cells.front()->ClaimPrizeButton();
    });
    return true;
}

bool AutoPlayer::TakeFreeGifts() {
    GameDesignSO* config = GameDesign::Config();
    if (!config || !freeGifts_) return false;
    const bool ready =
        std::any_of(config->freeGifts.begin(), config->freeGifts.end(), [](const FreeGiftsDataSO* gift) {
            if (!gift) return false;
            const FreeGiftsDataSO::FreeGiftSaveData* save = gift->SaveData(SaveLoadManager::LiveRecord());
            // A gift with no save entry has never started its timer, so it counts as ready.
            return !save || save->timer_seconds <= 0;
        });
    if (!ready) return false;
    WithPopupOpen(freeGifts_, [&] {
        for (FreeGiftsCell* cell : freeGifts_->gameObject()->GetComponentsInChildren<FreeGiftsCell>())
            if (Shown(cell->watchAdsButton)) cell->WatchAdsButton();
    });
    return true;
}

bool AutoPlayer::OpenBoxes() {
    GameDesignSO* config = GameDesign::Config();
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!config || !saves || !randomBoxes_) return false;
    // Free boxes go by their timer and a missing entry counts as ready; priced options go by
    // CanBuy instead.
    auto freeReady = [&](const RandomBoxSO* box) {
        const RandomBoxSO::SaveData* save = saves->GetPlayerData().randomBoxes.TryGet(box->GetSave());
        return !save || save->freeTimer_seconds <= 0;
    };
    // The data is checked first so that the popup is not opened every look when nothing can be
    // had.
    bool any = false;
    for (const RandomBoxSO* box : config->randomBoxes)
        if (box)
            for (const RandomBoxSO::Config& option : box->randomBoxes)
                if (option.IsFree() ? freeReady(box) : box->CanBuy(option, SaveLoadManager::LiveRecord()))
                    any = true;
    if (!any) return false;
    WithPopupOpen(randomBoxes_, [&] {
        for (int i = 0; i < kMaxRepeats; ++i) {
            bool opened = false;
            for (OpenRandomBoxCell* cell :
                 randomBoxes_->gameObject()->GetComponentsInChildren<OpenRandomBoxCell>()) {
                RandomBoxSO* box = cell->randomBoxSO;
                if (!box || Shown(cell->buyButtonDisabled) || !Shown(cell->buyButton)) continue;
                // Asked again for each cell, because a box opened earlier in this round may have
                // spent the money or restarted the free timer.
                if (cell->config.IsFree() ? !freeReady(box)
                                          : !box->CanBuy(cell->config, SaveLoadManager::LiveRecord()))
                    continue;
                cell->OpenBoxButton();
                if (SessionCounters* counters = SessionCounters::Instance())
                    counters->boxesOpened += cell->config.amount;
                opened = true;
                // The prizes overlay waits for its OK.
                if (randomBoxes_->randomBoxOpening) randomBoxes_->randomBoxOpening->OkButton();
            }
            if (!opened) break;
        }
    });
    return true;
}

bool AutoPlayer::Equip() {
    GameDesignSO* config = GameDesign::Config();
    if (!config || !equippables_) return false;
    // Combining needs a next grade as well as enough copies, so spare copies of a top-grade item
    // do not open the popup by themselves.
    bool combinable = false;
    for (const auto& [category, items] : config->equippables)
        for (const EquippableDataSO* item : items)
            if (item && item->CanBeCombined(SaveLoadManager::LiveRecord()) && item->GetNextGradeEquippable())
                combinable = true;
    if (!combinable && !equippables_->ShouldShowNotificationBadge()) return false;
    WithPopupOpen(equippables_, [&] {
        for (const auto& [category, items] : config->equippables) {
            // The section is opened before its cells are collected, and cells of another category
            // are still filtered out below.
            equippables_->OpenSection(category);
            for (int i = 0; i < kMaxRepeats; ++i) {
                bool changed = false;
                for (EquippableCell* cell :
                     equippables_->gameObject()->GetComponentsInChildren<EquippableCell>()) {
                    EquippableDataSO* item = cell->equippableData;
                    if (!item || item->equippableCategory != category) continue;
                    // Combining is tried before wearing. It can change which item is the best
                    // owned, so rounds repeat until one changes nothing.
                    if (item->CanBeCombined(SaveLoadManager::LiveRecord()) &&
                        item->GetNextGradeEquippable()) {
                        cell->CombineButton();
                        changed = true;
                    } else if (item == BestOwned(items) && !item->Equipped(SaveLoadManager::LiveRecord())) {
                        cell->EquipButton();
                        changed = true;
                    }
                }
                if (!changed) break;
            }
        }
        // Leaves the popup on a fixed section, whichever category the loop ended with.
        equippables_->OpenSection(EquippableDataSO::EquippableCategory::fishingRod);
    });
    return true;
}

bool AutoPlayer::SelectNewestObject() {
    GameDesignSO* config = GameDesign::Config();
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!config || !saves || !objects_ || BankModeManager::Active()) return false;
    PlayerData& record = saves->GetPlayerData();
    EnemyDataSO* newest = nullptr;
    // Newest means last in the design list, not most recently unlocked: if the first and third
    // objects are unlocked, the third is chosen in whatever order they were gained.
    for (EnemyDataSO* object : config->objects)
        if (object && record.unlockedObjects.ContainsKey(object->GetSave())) newest = object;
    // Already selected means nothing to do, which keeps the popup from opening on every look.
    if (!newest || record.selectedObject.Value() == newest) return false;
    WithPopupOpen(objects_, [&] {
        for (ObjectCell* cell : objects_->gameObject()->GetComponentsInChildren<ObjectCell>())
            if (cell->objectData == newest) {
                cell->SelectButton();
                break;
            }
    });
    return true;
}
