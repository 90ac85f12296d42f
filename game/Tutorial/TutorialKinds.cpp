/*
 * Ties the type names used in asset data to the phase classes and gives the design configuration a
 * function for reading its phase list. It has to run before a design with tutorial phases is read,
 * since that reading uses both.
 */
#include "game/Tutorial/TutorialKinds.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetReader.h"
#include "game/Data/GameDesignSO.h"
#include "game/Tutorial/Phases/TutorialPhase_ChallengeButton.h"
#include "game/Tutorial/Phases/TutorialPhase_Energy.h"
#include "game/Tutorial/Phases/TutorialPhase_Stamina.h"
#include "game/Tutorial/Phases/TutorialPhase_StartChallengeButton.h"
#include "game/Tutorial/Phases/TutorialPhase_Summon.h"
#include "game/Tutorial/Phases/TutorialPhase_UpgradeButton.h"
#include "game/Tutorial/Phases/TutorialPhase_UpgradeStat.h"
#include "game/Tutorial/Phases/TutorialPhase_WaitForChallengeAvailable.h"
#include "game/Tutorial/Phases/TutorialPhase_WaitForUpgradeAvailable.h"
#include "game/Tutorial/TutorialPhaseSO.h"

void RegisterTutorialKinds() {
    using engine::AssetKinds;
    // The base class has pure virtual methods, so no object can be of exactly this kind; concrete
    // phases need registrations of their own, as below.
    AssetKinds::Register<TutorialPhaseSO>("TutorialPhaseSO");
    AssetKinds::Register<TutorialPhase_Summon>("TutorialPhase_Summon");
    AssetKinds::Register<TutorialPhase_Energy>("TutorialPhase_Energy");
    AssetKinds::Register<TutorialPhase_Stamina>("TutorialPhase_Stamina");
    AssetKinds::Register<TutorialPhase_WaitForUpgradeAvailable>("TutorialPhase_WaitForUpgradeAvailable");
    AssetKinds::Register<TutorialPhase_UpgradeButton>("TutorialPhase_UpgradeButton");
    AssetKinds::Register<TutorialPhase_UpgradeStat>("TutorialPhase_UpgradeStat");
    AssetKinds::Register<TutorialPhase_WaitForChallengeAvailable>("TutorialPhase_WaitForChallengeAvailable");
    AssetKinds::Register<TutorialPhase_ChallengeButton>("TutorialPhase_ChallengeButton");
    AssetKinds::Register<TutorialPhase_StartChallengeButton>("TutorialPhase_StartChallengeButton");
    // TutorialManager indexes the list filled here, so its order is the order of play. The result
    // of Field is passed back to the caller.
    GameDesignSO::readTutorialPhases = [](engine::AssetReader& r, std::vector<TutorialPhaseSO*>& out) {
        return r.Field("tutorialPhases", out);
    };
}
