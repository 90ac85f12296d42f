#include "game/FreeGiftsManager.h"

void FreeGiftsManager::Awake() { instance_ = this; }

void FreeGiftsManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}
