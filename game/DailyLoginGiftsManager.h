#pragma once
// Advances the ten-day login cycle and pays its prizes. A new calendar day (by the player's
// clock, TimeKeeper) makes the next prize claimable once the current one has been claimed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Utility/LiveInstance.h"

class DailyLoginGiftsSO;
class DailyLoginGiftsSave;

class DailyLoginGiftsManager : public engine::Component, private LiveInstance<DailyLoginGiftsManager> {
public:
    static DailyLoginGiftsManager* Instance() { return LiveInstance<DailyLoginGiftsManager>::Live(); }

    static inline engine::OwnedEvent<DailyLoginGiftsManager> OnInitialized;
    static inline engine::OwnedEvent<DailyLoginGiftsManager> OnChanged;

    // Set when the scene is built; the configuration root's table otherwise.
    DailyLoginGiftsSO* dailyLoginGiftsSO = nullptr;
    bool Initialized = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckForNewPrizeToClaim();
    void ClaimCurrentDayPrize();
    void ResetWeek();

    const DailyLoginGiftsSO* Prizes() const;

private:
    void InitializeWhenTimeLoaded();
    static DailyLoginGiftsSave* Save();
    static int Today();

    engine::SubscriptionId timeLoadedId_ = 0;
};
