/*
 * Each LateUpdate asks the SaveLoadManager on the same object, if any, to write.
 */
#include "game/Utility/EndOfFrameSave.h"

#include "game/Utility/SaveLoadManager.h"

void EndOfFrameSave::LateUpdate() {
    if (SaveLoadManager* manager = gameObject()->GetComponent<SaveLoadManager>()) manager->WriteIfDirty();
}
