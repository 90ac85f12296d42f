#pragma once
// The one gate through which the player's balances change: credits and debits resources,
// turns experience into levels, adds equippables and unlocks the next object. Every change is
// written into the live record, marked for saving, announced and shown on the top bar.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/Data/ShownRecordKeeper.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/LiveInstance.h"
#include "game/Utility/SDictionary.h"

class EnemyDataSO;
class EquippableDataSO;
class ResourceDataSO;
class ResourceFrame;

class ResourcesManager : public engine::Component,
                         public ShownRecordKeeper,
                         private LiveInstance<ResourcesManager> {
public:
    static ResourcesManager* Instance() { return LiveInstance<ResourcesManager>::Live(); }
    // The keeper of the live record: this manager, or in a scene without a top bar one that
    // changes the live record directly; null while there is no record.
    static RecordKeeper* LiveKeeper();

    // Resources without a frame change silently.
    SDictionary<ResourceDataSO*, ResourceFrame*> resourcesFrames;

    // Raised after every change.
    static inline engine::OwnedEvent<ResourcesManager> OnResourcesUpdated;

    void Awake() override;
    void OnDestroy() override;

    // No check of sign or size: 0 still raises the event and animates.
    void AddResource(ResourceDataSO* resourceData, BigNumber amount,
                     std::optional<engine::Vector3> spawnPos = std::nullopt, bool screenSpacePos = true,
                     std::function<void()> OnComplete = nullptr) override;
    // The balance is not floored: callers check affordability first.
    void RemoveResource(ResourceDataSO* resourceData, BigNumber amount);
    void AddNewEquippable(EquippableDataSO* equippableDataSO, int amount = 1);
    // The object after `challengeObject`, now unlocked and selected; null after the last.
    EnemyDataSO* UnlockNewObject(EnemyDataSO* challengeObject) override;

    PlayerData* Record() override;
    void MarkDirty() override;
    void Give(ResourceDataSO* resource, BigNumber amount) override { AddResource(resource, amount); }
    void Spend(ResourceDataSO* resource, BigNumber amount) override { RemoveResource(resource, amount); }
    void GiveEquippable(EquippableDataSO* equippable, int amount) override {
        AddNewEquippable(equippable, amount);
    }

    Shows PayUnseen(const std::function<void()>& pay) override;

private:
    ResourceFrame* FrameOf(ResourceDataSO* resourceData) const;
    void Show(std::function<void()> show);

    bool holding_ = false;
    Shows held_;
};
