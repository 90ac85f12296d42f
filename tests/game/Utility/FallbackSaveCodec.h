#pragma once
// Kept for fixtures that call it: the save file binding is part of the build now, so the
// manager's codec is always set and this does nothing. Fixtures may drop the call.
#include "game/Utility/SaveLoadManager.h"

inline void UseFallbackSaveCodecIfNeeded() {}
