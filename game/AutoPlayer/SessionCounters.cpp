/*
 * Tallies what happens during a run and writes the tallies, with a picture of the save record,
 * into a JSON state. Most counters rise through events subscribed to in Awake; fever is detected
 * by polling in Update, and boxesOpened is raised from outside by the AutoPlayer. Describe is
 * static and reads whichever instance is live.
 */
#include "game/AutoPlayer/SessionCounters.h"

#include <string>

#include "game/BankModeManager.h"
#include "game/ChallengeManager.h"
#include "game/Creature/Creature.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/FeverModeManager.h"
#include "game/MissionsManager.h"
#include "game/UI/TeamPopup/EquippablesPopup.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
// The category's name in the design data.
std::string CategoryName(EquippableDataSO::EquippableCategory category) {
    // A value without a name gives an empty view, which becomes "unknown" so that the JSON key is
    // never blank.
    const std::string_view name = engine::EnumName(category);
    return name.empty() ? "unknown" : std::string(name);
}
}  // namespace

void SessionCounters::Awake() {
    LiveInstance<SessionCounters>::Publish(this);
    subscriptions_.Add(Creature::OnCreatureSummoned, [this](Creature*) { ++summons; });
    subscriptions_.Add(ChallengeManager::OnChallengeEnded, [this](ChallengeDataSO*, EnemyDataSO*, bool won) {
        // The conditional picks the counter itself, not a copy, so the increment lands on the
        // chosen field.
        ++(won ? challengesWon : challengesLost);
    });
    subscriptions_.Add(BankModeManager::OnBankModeStarted, [this] { ++bankModes; });
    subscriptions_.Add(MissionsManager::OnMissionClaimed, [this] { ++missionsClaimed; });
    subscriptions_.Add(PlayerStatDataSO::OnStatUpgraded, [this] { ++statUpgrades; });
    subscriptions_.Add(EquippablesPopup::OnEquippableChanged, [this] { ++equippableChanges; });
}

// Fever starts by itself and raises nothing of its own, so watch its flag.
void SessionCounters::Update() {
    const bool active = FeverModeManager::Active();
    // Counts changes from off to on: the readings off, on, on, off, on make two fevers. One that
    // ends and restarts between two updates is not seen as new.
    if (active && !feverWasActive_) ++feverModes;
    feverWasActive_ = active;
}

void SessionCounters::OnDestroy() {
    // The handlers hold this pointer, so they must go before the object does.
    subscriptions_.Clear();
    LiveInstance<SessionCounters>::Withdraw(this);
}

// Both halves are optional: without a live counter object its keys are left out, and without a
// save manager the state ends after the counters.
void SessionCounters::Describe(nlohmann::json& state) {
    if (SessionCounters* c = Instance()) {
        state["summons"] = c->summons;
        state["challengesWon"] = c->challengesWon;
        state["challengesLost"] = c->challengesLost;
        state["feverModes"] = c->feverModes;
        state["bankModes"] = c->bankModes;
        state["boxesOpened"] = c->boxesOpened;
        state["missionsClaimed"] = c->missionsClaimed;
        state["statUpgrades"] = c->statUpgrades;
        state["equippableChanges"] = c->equippableChanges;
    }
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return;
    PlayerData& record = save->GetPlayerData();
    EnemyDataSO* selected = record.selectedObject.Value();
    // -1 stands for no selected object.
    state["selectedObjectIndex"] = selected ? selected->Index(SaveLoadManager::LiveRecord()) : -1;
    state["unlockedObjects"] = record.unlockedObjects.size();
    // Created as objects because a default JSON value is null; with nothing equipped the state
    // then shows {}.
    nlohmann::json grades = nlohmann::json::object();
    nlohmann::json gradeNames = nlohmann::json::object();
    for (const auto& [category, worn] : record.equippedEquippables) {
        const EquippableDataSO* item = worn.Value();
        const GradeDataSO* grade = item ? item->equippableGrade : nullptr;
        // An empty slot and an item without a grade both give -1 here and an empty name below.
        grades[CategoryName(category)] = grade ? grade->gradeLevel : -1;
        gradeNames[CategoryName(category)] = grade ? grade->gradeName : "";
    }
    state["equippedGrade"] = grades;
    state["equippedGradeName"] = gradeNames;
}
