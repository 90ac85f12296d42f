#pragma once
// Values a save file can hold but the game never writes. Decided per field:
//   - an amount that is NaN, negative or minus infinity, a negative level, count, counter or
//     tutorial phase: the file is damaged (its backup is loaded instead);
//   - plus infinity: the game's own arithmetic reaches it by overflow, so it is kept as the
//     largest finite amount rather than thrown away with the progress around it;
//   - -0 is 0; a negative timer has run out, so it is 0.
#include <string>
#include <vector>

#include "game/Utility/PlayerData.h"

// Mends what can be mended in place and returns one line per fault that makes the record
// damaged, each naming the field; empty when the record is sound.
std::vector<std::string> CheckPlayerData(PlayerData& record);
