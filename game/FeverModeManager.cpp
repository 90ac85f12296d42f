#include "game/FeverModeManager.h"

void FeverModeManager::Awake() { instance_ = this; }

void FeverModeManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}
