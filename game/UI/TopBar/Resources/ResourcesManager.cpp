/*
 * Writes each change into the live record first, marks it for saving and raises
 * OnResourcesUpdated, so the saved state never waits for an animation. Credits and newly unlocked
 * objects then pass their visible part through Show, which runs it at once or, during PayUnseen,
 * stores it for the caller to play later. Stored shows look up the manager and the frame afresh,
 * because either may be gone by then. Debits skip that queue and refresh the frame directly.
 * Without a manager, LiveKeeper supplies a plain keeper over the same record.
 */
#include "game/UI/TopBar/Resources/ResourcesManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/MissionsManager.h"
#include "game/UI/TopBar/Resources/ExpFrame.h"
#include "game/UI/TopBar/Resources/ResourceFrame.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void ResourcesManager::Awake() {
    // Registered under both types, so it can be found as this manager or as a ShownRecordKeeper;
    // OnDestroy has to withdraw both.
    LiveInstance<ResourcesManager>::Publish(this);
    ShownRecordKeeper::Publish(this);
}

void ResourcesManager::OnDestroy() {
    LiveInstance<ResourcesManager>::Withdraw(this);
    ShownRecordKeeper::Withdraw(this);
}

RecordKeeper* ResourcesManager::LiveKeeper() {
    if (Instance()) return Instance();
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return nullptr;
    // No top bar in this scene: what is paid still reaches the record and is saved.
    static std::optional<BareRecordKeeper> bare;
    // Rebuilt at each call, so the keeper is bound to the record and save manager of that moment.
    // Callers should ask again rather than hold on to the pointer.
    bare.emplace(saves->GetPlayerData(), [saves] { saves->SetDirty(); });
    return &*bare;
}

PlayerData* ResourcesManager::Record() {
    return SaveLoadManager::LiveRecord();
}

void ResourcesManager::MarkDirty() {
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->SetDirty();
}

ResourceFrame* ResourcesManager::FrameOf(ResourceDataSO* resourceData) const {
    ResourceFrame* const* frame = resourcesFrames.TryGet(resourceData);
    // The table may still list a frame that has been destroyed, and that counts as having none.
    if (!frame || !*frame || (*frame)->isDestroyed()) return nullptr;
    return *frame;
}

void ResourcesManager::AddResource(ResourceDataSO* resourceData, BigNumber amount,
                                   std::optional<engine::Vector3> spawnPos, bool screenSpacePos,
                                   std::function<void()> OnComplete) {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves || !resourceData) {
        engine::Log::Error("ResourcesManager.AddResource: no save record or no resource");
        return;
    }
    PlayerData& record = saves->GetPlayerData();
    ResourceFrame* frame = FrameOf(resourceData);
    // The type of the frame decides whether the resource is experience; the cast of a null frame
    // is null, so a resource without a frame is treated as an ordinary one.
    auto* expFrame = dynamic_cast<ExpFrame*>(frame);
    // Must be read before UpdatePlayerLevel runs, since the animation replays the level-ups from
    // this level.
    const int startLevel = record.playerLevel;

    BigNumber& balance = record.resources[resourceData->GetSave()];
    // Copied rather than referenced, because the animation needs the balance from before the
    // payment.
    const BigNumber before = balance;
    balance = balance + amount;

    if (expFrame) {
        if (const GameDesignSO* config = GameDesign::Config()) config->UpdatePlayerLevel(resourceData, this);
    }
    saves->SetDirty();
    // Listeners already find the new balance and level in the record, before any icon has landed.
    OnResourcesUpdated.Invoke();

    // The frame is looked up again when shown: a held arrival may outlive it, or this manager.
    Show([resourceData, before, amount, startLevel, spawnPos, screenSpacePos,
          OnComplete = std::move(OnComplete)]() mutable {
        ResourceFrame* shown = Instance() ? Instance()->FrameOf(resourceData) : nullptr;
        if (auto* expShown = dynamic_cast<ExpFrame*>(shown))
            expShown->AnimateExpResourcesToCounter(before, amount, startLevel, spawnPos, screenSpacePos,
                                                   std::move(OnComplete));
        else if (shown)
            shown->AnimateResourcesToCounter(before, amount, spawnPos, screenSpacePos, std::move(OnComplete));
    });
}

void ResourcesManager::Show(std::function<void()> show) {
    if (holding_)
        held_.push_back(std::move(show));
    else
        show();
}

// Runs the payment with its shows held back and hands them over in the order they were made. The
// record changes inside pay take effect immediately; only the display waits. The hold is a flag
// and not a count, so pay must not call PayUnseen itself.
ResourcesManager::Shows ResourcesManager::PayUnseen(const std::function<void()>& pay) {
    holding_ = true;
    pay();
    holding_ = false;
    // The exchange leaves the queue empty, so the next hold does not return these shows again.
    return std::exchange(held_, {});
}

void ResourcesManager::RemoveResource(ResourceDataSO* resourceData, BigNumber amount) {
    // A zero debit ends here, with no event and no save mark, unlike a zero credit.
    if (amount == 0) return;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves || !resourceData) {
        engine::Log::Error("ResourcesManager.RemoveResource: no save record or no resource");
        return;
    }
    BigNumber& balance = saves->GetPlayerData().resources[resourceData->GetSave()];
    balance = balance - amount;
    saves->SetDirty();
    OnResourcesUpdated.Invoke();
    if (ResourceFrame* frame = FrameOf(resourceData)) frame->RefreshText();
}

void ResourcesManager::AddNewEquippable(EquippableDataSO* equippableDataSO, int amount) {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves || !equippableDataSO) {
        engine::Log::Error("ResourcesManager.AddNewEquippable: no save record or no equippable");
        return;
    }
    PlayerData::EquippableMap& owned =
        saves->GetPlayerData().unlockedEquippables[equippableDataSO->equippableCategory];
    // Copies add up under the save key of the equippable: holding 2 and receiving 1 gives 3.
    owned[equippableDataSO->GetSave()].amount += amount;
    saves->SetDirty();
    OnResourcesUpdated.Invoke();
}

EnemyDataSO* ResourcesManager::UnlockNewObject(EnemyDataSO* challengeObject) {
    const GameDesignSO* config = GameDesign::Config();
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!config || !saves) return nullptr;
    // The choice of the next object is left to the configuration; a null result changes nothing in
    // the record.
    EnemyDataSO* next = config->GetNextObjectToUnlock(challengeObject);
    if (!next) return nullptr;

    // Objects unlock strictly in list order; one already held keeps its challenge progress.
    saves->GetPlayerData().unlockedObjects.TryAdd(next->GetSave(), EnemyDataSO::EnemySaveData(0));
    if (MissionsManager* missions = MissionsManager::Instance())
        missions->RefreshMissionSavaData(MissionDataSO::MissionType::objectChallenge);
    // Held, the choice is saved now and the object placed when shown.
    if (holding_ && selectNewObject) saves->GetPlayerData().selectedObject = next->GetSave();
    saves->SetDirty();
    if (selectNewObject)
        Show([next] {
            // The hook is tested again because a held show may run after it was cleared. Only the
            // object is captured, so the show does not need this manager to be alive.
            if (selectNewObject) selectNewObject(next);
        });
    OnResourcesUpdated.Invoke();
    return next;
}
