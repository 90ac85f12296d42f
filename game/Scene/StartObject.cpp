/*
 * Makes a chosen object the selected one in the player's record, unlocking it and those before it.
 * Everything is checked before the record is touched, so a failure changes nothing and only fills
 * the error text.
 */
#include "game/Scene/StartObject.h"

#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"

bool StartObject::Reach(int number, std::string& error) {
    GameDesignSO* config = GameDesign::Config();
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!config || !save) {
        error = "--object: the design data or the save record is missing";
        return false;
    }
    const int count = static_cast<int>(config->objects.size());
    // Numbers start at 1, indices at 0; number 3 unlocks indices 0 to 2. An empty entry is refused
    // here but merely skipped below when it comes earlier.
    if (number < 1 || number > count || !config->objects[number - 1]) {
        error = "--object " + std::to_string(number) + ": the design data has objects 1 to " +
                std::to_string(count);
        return false;
    }
    PlayerData& record = save->GetPlayerData();
    for (int i = 0; i < number; ++i)
        if (const EnemyDataSO* object = config->objects[i])
            record.unlockedObjects.TryAdd(object->GetSave(), EnemyDataSO::EnemySaveData(0));
    record.selectedObject = config->objects[number - 1]->GetSave();
    save->SetDirty();
    return true;
}
