#pragma once
// What a play session needs of the design data beyond each asset's own rules: the pieces
// the configuration must name, and the numbers that would stall, crash or pay nonsense.
#include "engine/assets/AssetDatabase.h"

void CheckSessionData(const engine::AssetDatabase& database, engine::AssetErrors& out);
