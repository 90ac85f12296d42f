/*
 * Hands the asset system a table that pairs a kind string with a C++ type for stats, enemies,
 * bosses and challenges. The one function makes independent Register calls, and the template
 * argument fixes the type while the string is the text used in the data. It returns nothing and
 * keeps no state of its own, so its whole effect is on the registry in engine::AssetKinds.
 */
#include "game/Data/ProgressionKinds.h"

#include "engine/assets/AssetKinds.h"
#include "game/Data/Bosses/BossDataSO.h"
#include "game/Data/Challenge/BossFightChallengeSO.h"
#include "game/Data/Challenge/ChallengeDataSO.h"
#include "game/Data/Challenge/NormalChallengeDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/PlayerStats/ExpAcquisitionStatSO.h"
#include "game/Data/PlayerStats/GoldAcquisitionStatSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/PlayerStats/StaminaRecoveryStatSO.h"
#include "game/Data/PlayerStats/StaminaStatSO.h"
#include "game/Data/PlayerStats/SummonPowerStatSO.h"
#include "game/Data/PlayerStats/SuperSummonPowerStatSO.h"
#include "game/Data/PlayerStats/SuperSummonProbabilityStatSO.h"

void RegisterProgressionKinds() {
    using engine::AssetKinds;
    // The string is separate from the template argument, so renaming a class does not rename its
    // kind. Change a string only together with the asset files that carry it.
    AssetKinds::Register<PlayerStatDataSO>("PlayerStatDataSO");
    AssetKinds::Register<SummonPowerStatSO>("SummonPowerStatSO");
    AssetKinds::Register<SuperSummonPowerStatSO>("SuperSummonPowerStatSO");
    AssetKinds::Register<SuperSummonProbabilityStatSO>("SuperSummonProbabilityStatSO");
    AssetKinds::Register<StaminaStatSO>("StaminaStatSO");
    AssetKinds::Register<StaminaRecoveryStatSO>("StaminaRecoveryStatSO");
    AssetKinds::Register<GoldAcquisitionStatSO>("GoldAcquisitionStatSO");
    AssetKinds::Register<ExpAcquisitionStatSO>("ExpAcquisitionStatSO");
    AssetKinds::Register<EnemyDataSO>("EnemyDataSO");
    AssetKinds::Register<BossDataSO>("BossDataSO");
    AssetKinds::Register<ChallengeDataSO>("ChallengeDataSO");
    AssetKinds::Register<NormalChallengeDataSO>("NormalChallengeDataSO");
    AssetKinds::Register<BossFightChallengeSO>("BossFightChallengeSO");
}
