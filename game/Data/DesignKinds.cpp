/*
 * Makes the asset kinds known to the engine by name and loads the design data with them.
 * RegisterDesignKinds registers the kinds listed here, then the progression and economy groups,
 * then the functions collected by AddDesignKinds. LoadDesignData runs that registration before it
 * asks for the database, so a function must be added before the load that needs its kinds.
 */
#include "game/Data/DesignKinds.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetKinds.h"
#include "game/Data/Challenge/ChallengeDataSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DailyLoginGiftsSO.h"
#include "game/Data/EconomyKinds.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/Environments/EnvironmentDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/FreeGifts/AttackBuffGiftDataSO.h"
#include "game/Data/FreeGifts/ExpGoldGiftDataSO.h"
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"
#include "game/Data/FreeGifts/RandomGemGiftDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/ProgressionKinds.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

namespace {

// Returned by reference so that AddDesignKinds and RegisterDesignKinds share one list. A vector at
// namespace scope could be used by another file's initialiser before its own constructor had run.
std::vector<void (*)()>& AddedKinds() {
    // Filled before main by the programs' own objects: built on first use.
    static std::vector<void (*)()> added;
    return added;
}

}  // namespace

// A null pointer is ignored. The search compares function addresses, so a function added twice is
// still called once per registration.
void AddDesignKinds(void (*registerKinds)()) {
    std::vector<void (*)()>& added = AddedKinds();
    if (registerKinds && std::find(added.begin(), added.end(), registerKinds) == added.end())
        added.push_back(registerKinds);
}

// The strings must match the "kind" text in the data files; changing one here means changing those
// files too.
void RegisterDesignKinds() {
    using engine::AssetKinds;
    AssetKinds::Register<SavableScriptableObject>("SavableScriptableObject");
    AssetKinds::Register<GameDesignSO>("GameDesignSO");
    AssetKinds::Register<ResourceDataSO>("ResourceDataSO");
    AssetKinds::Register<GradeDataSO>("GradeDataSO");
    AssetKinds::Register<EnvironmentDataSO>("EnvironmentDataSO");
    AssetKinds::Register<PlayerStatDataSO>("PlayerStatDataSO");
    AssetKinds::Register<EnemyDataSO>("EnemyDataSO");
    AssetKinds::Register<ChallengeDataSO>("ChallengeDataSO");
    AssetKinds::Register<EquippableDataSO>("EquippableDataSO");
    AssetKinds::Register<RandomBoxSO>("RandomBoxSO");
    AssetKinds::Register<MissionDataSO>("MissionDataSO");
    AssetKinds::Register<FreeGiftsDataSO>("FreeGiftsDataSO");
    AssetKinds::Register<AttackBuffGiftDataSO>("AttackBuffGiftDataSO");
    AssetKinds::Register<ExpGoldGiftDataSO>("ExpGoldGiftDataSO");
    AssetKinds::Register<RandomGemGiftDataSO>("RandomGemGiftDataSO");
    AssetKinds::Register<DailyLoginGiftsSO>("DailyLoginGiftsSO");
    RegisterProgressionKinds();
    RegisterEconomyKinds();
    // A function called here must not add a new one: growing the vector could invalidate this
    // loop's iterators.
    for (void (*registerKinds)() : AddedKinds()) registerKinds();
}

std::shared_ptr<engine::AssetDatabase> LoadDesignData(const std::filesystem::path& contentDir) {
    RegisterDesignKinds();
    return engine::AssetDatabase::Shared(contentDir);
}
