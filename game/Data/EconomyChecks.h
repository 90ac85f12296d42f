#pragma once
// The rules that the equippables, random boxes and missions must keep beyond being readable;
// called by the design validator. Faults are appended to `out`.
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"

void CheckEconomyData(const engine::AssetDatabase& database, engine::AssetErrors& out);

// Values that are legal but reach where the game has to step in (a draw weight held at 0);
// the validator reports them as warnings.
void WarnEconomyData(const engine::AssetDatabase& database, engine::AssetErrors& out);
