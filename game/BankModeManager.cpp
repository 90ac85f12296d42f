#include "game/BankModeManager.h"

void BankModeManager::Awake() { instance_ = this; }

void BankModeManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}
