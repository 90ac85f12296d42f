#pragma once
// The rules that the player stats, enemy objects and challenge ladders must keep beyond
// being readable; called by the design validator. Faults are appended to `out`.
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"

void CheckProgressionData(const engine::AssetDatabase& database, engine::AssetErrors& out);
