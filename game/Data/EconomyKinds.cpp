/*
 * Fills the engine's asset registry with the classes for equippables, random boxes and missions,
 * pairing each with the name that selects it. The strings are data, not derived from the types, so
 * renaming a class must leave its string alone unless the asset files change too. MissionDataSO is
 * registered beside the classes derived from it, so a file may name the plain kind. A new mission
 * class needs its own line here.
 */
#include "game/Data/EconomyKinds.h"

#include "engine/assets/AssetKinds.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Missions/DestroyObjectMissionDataSO.h"
#include "game/Data/Missions/LevelMissionDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/Missions/ObjectChallengeMissionDataSO.h"
#include "game/Data/Missions/PlayTimeMissionDataSO.h"
#include "game/Data/Missions/RandomBoxOpenMissionDataSO.h"
#include "game/Data/Missions/WatchAdsMissionDataSO.h"
#include "game/Data/RandomBox/EquippableRandomBoxSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"

void RegisterEconomyKinds() {
    using engine::AssetKinds;
    AssetKinds::Register<EquippableDataSO>("EquippableDataSO");
    AssetKinds::Register<RandomBoxSO>("RandomBoxSO");
    AssetKinds::Register<EquippableRandomBoxSO>("EquippableRandomBoxSO");
    AssetKinds::Register<MissionDataSO>("MissionDataSO");
    AssetKinds::Register<LevelMissionDataSO>("LevelMissionDataSO");
    AssetKinds::Register<ObjectChallengeMissionDataSO>("ObjectChallengeMissionDataSO");
    AssetKinds::Register<DestroyObjectMissionDataSO>("DestroyObjectMissionDataSO");
    AssetKinds::Register<RandomBoxOpenMissionDataSO>("RandomBoxOpenMissionDataSO");
    AssetKinds::Register<WatchAdsMissionDataSO>("WatchAdsMissionDataSO");
    AssetKinds::Register<PlayTimeMissionDataSO>("PlayTimeMissionDataSO");
}
