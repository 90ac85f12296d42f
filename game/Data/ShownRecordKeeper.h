#pragma once
// The keeper of the live record whose changes the player watches: a gift flies in from where it
// was won, a won object unlocks the next, and a payment's showing can wait for its moment. The
// resources manager is the one; the match flow pays through it without knowing the screens.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/Data/RecordKeeper.h"
#include "game/Utility/LiveInstance.h"

class EnemyDataSO;

// Live() is null in a scene without it, where the match flow pays nothing.
class ShownRecordKeeper : public RecordKeeper, public LiveInstance<ShownRecordKeeper> {
public:
    // Makes a newly unlocked object the selected one and places it; set by the match flow.
    // Unset, the unlock only enters the object in the record.
    static inline std::function<void(EnemyDataSO*)> selectNewObject;

    // No check of sign or size: 0 still raises the event and animates.
    virtual void AddResource(ResourceDataSO* resourceData, BigNumber amount,
                             std::optional<engine::Vector3> spawnPos = std::nullopt,
                             bool screenSpacePos = true, std::function<void()> OnComplete = nullptr) = 0;
    // The object after `challengeObject`, now unlocked and selected; null after the last.
    virtual EnemyDataSO* UnlockNewObject(EnemyDataSO* challengeObject) = 0;

    // Runs `pay`: its payments change and save the record at once, but what the player would see
    // of them (flying icons, the newly selected object placed) is handed back to be shown later.
    // A challenge is paid when won and shown when its result is answered.
    using Shows = std::vector<std::function<void()>>;
    virtual Shows PayUnseen(const std::function<void()>& pay) = 0;
};
