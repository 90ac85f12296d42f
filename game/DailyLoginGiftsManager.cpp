/*
 * Opens a gift when the day of the month differs from that of the last claim, and pays the prize
 * at the current streak when it is claimed. Progress lives in the player's save, fetched again
 * through Save on each use, so no copy here can go stale. The first check waits until the clock
 * has loaded; OnInitialized follows it, and a completed claim ends with OnChanged.
 */
#include "game/DailyLoginGiftsManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DailyLoginGiftsSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/ShownRecordKeeper.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Utility/Time/TimeKeeper.h"

// Points into the live player data, so a write through it changes the record itself. Null when
// there is no save manager or no record yet.
DailyLoginGiftsSave* DailyLoginGiftsManager::Save() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves || !saves->GetPlayerData().loginGiftsSave) return nullptr;
    return &*saves->GetPlayerData().loginGiftsSave;
}

// 0 when the clock cannot tell (no clock, or not loaded yet).
int DailyLoginGiftsManager::Today() {
    TimeKeeper* clock = TimeKeeper::Instance();
    if (!clock || !clock->IsTimeLodaed) return 0;
    return TimeKeeper::DayOfMonth(clock->GetCurrentDateTime());
}

// A table set on this object wins over the one in the game design config; null when neither
// exists.
const DailyLoginGiftsSO* DailyLoginGiftsManager::Prizes() const {
    if (dailyLoginGiftsSO) return dailyLoginGiftsSO;
    GameDesignSO* config = GameDesign::Config();
    return config ? config->dailyLoginGiftsSO : nullptr;
}

void DailyLoginGiftsManager::Awake() {
    LiveInstance<DailyLoginGiftsManager>::Publish(this);
    SaveLoadManager* saves = SaveLoadManager::Instance();
    // Only a missing record is created, so existing progress is kept. This has to come before the
    // first check, which does nothing without a record.
    if (saves && !saves->GetPlayerData().loginGiftsSave) ResetWeek();
}

void DailyLoginGiftsManager::Start() {
    InitializeWhenTimeLoaded();
}

// Runs from Start and, if the clock was not ready, again from OnTimeLoaded. A timeLoadedId_ of 0
// means not subscribed, which keeps a repeated call from subscribing twice.
void DailyLoginGiftsManager::InitializeWhenTimeLoaded() {
    TimeKeeper* clock = TimeKeeper::Instance();
    if (clock && clock->IsTimeLodaed) {
        if (timeLoadedId_) TimeKeeper::OnTimeLoaded.Unsubscribe(timeLoadedId_);
        timeLoadedId_ = 0;
        // Checked before OnInitialized, so its listeners already see whether a gift is open.
        CheckForNewPrizeToClaim();
        Initialized = true;
        OnInitialized.Invoke();
        return;
    }
    if (!timeLoadedId_)
        timeLoadedId_ = TimeKeeper::OnTimeLoaded.Subscribe([this] { InitializeWhenTimeLoaded(); });
}

void DailyLoginGiftsManager::OnDestroy() {
    // The handler captures this, so it must not stay on the static event after the object is gone.
    if (timeLoadedId_) TimeKeeper::OnTimeLoaded.Unsubscribe(timeLoadedId_);
    timeLoadedId_ = 0;
    LiveInstance<DailyLoginGiftsManager>::Withdraw(this);
}

void DailyLoginGiftsManager::CheckForNewPrizeToClaim() {
    DailyLoginGiftsSave* save = Save();
    const int today = Today();
    if (!save || today == 0) return;
    // A gift left unclaimed keeps its place in the streak however many days pass. One claimed on
    // the 14th stays closed for the rest of that day, and a check on the 15th opens the next.
    if (today == save->lastClaimedDay || !save->claimed) return;
    save->claimed = false;
    save->claimed_RV = false;
    save->currentStreak += 1;
    // A damaged record past the end restarts too, rather than never paying again.
    if (save->currentStreak >= DailyLoginGiftsSO::cycleLength) ResetWeek();
}

void DailyLoginGiftsManager::ClaimCurrentDayPrize() {
    DailyLoginGiftsSave* save = Save();
    if (!save || save->claimed) return;
    const int today = Today();
    if (today == 0) {
        engine::Log::Error("DailyLoginGiftsManager.ClaimCurrentDayPrize: the clock is not loaded");
        return;
    }
    const DailyLoginGiftsSO* table = Prizes();
    const int index = save->currentStreak;
    // The streak is used directly as the index, so 0 pays the first prize. A bad index returns
    // before anything is marked, leaving the gift open.
    if (!table || index < 0 || index >= static_cast<int>(table->prizes.size())) {
        engine::Log::Error((table ? table->sourceFile : std::string("DailyLoginGiftsSO")) +
                           ": prizes: no prize for index " + std::to_string(index));
        return;
    }
    // Marked as claimed before the prize is given, so a claim set off from within Give finds it
    // taken and returns.
    save->claimed = true;
    save->lastClaimedDay = today;
    SaveLoadManager::Instance()->SetDirty();
    const DailyLoginGiftsSO::DailyGift& prize = table->prizes[static_cast<std::size_t>(index)];
    if (RecordKeeper* resources = ShownRecordKeeper::Live())
        resources->Give(prize.resourceDataSO, BigNumber(prize.amount));
    else
        engine::Log::Error("DailyLoginGiftsManager.ClaimCurrentDayPrize: there is no resources manager");
    CheckForNewPrizeToClaim();
    OnChanged.Invoke();
}

void DailyLoginGiftsManager::ResetWeek() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return;
    // Replaces the whole record, so the streak, both claim flags and the last claimed day return
    // to their defaults together.
    saves->GetPlayerData().loginGiftsSave = DailyLoginGiftsSave{};
    saves->SetDirty();
}
