#pragma once
// What the design data must satisfy beyond being readable. Rules about asset kinds that
// the data does not contain yet are skipped, so partial content stays valid.
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"

class DesignValidator {
public:
    // Load faults first, then rule faults, in file order.
    static engine::AssetErrors Validate(const engine::AssetDatabase& database);
    // Legal values that reach where the game steps in; reported, not refused.
    static engine::AssetErrors Warnings(const engine::AssetDatabase& database);
};
