#pragma once
// The save record in the file format of the platform's binary serializer: one object graph
// rooted at PlayerData, classes of the assembly "Beamcaller", maps in the platform's hash map
// form and the drop history in its list form, so the platform's own serializer reads our
// files and we read its files.
#include <cstdint>
#include <span>
#include <vector>

#include "game/Utility/PlayerData.h"
#include "game/Utility/PlayerDataFormatError.h"

std::vector<std::uint8_t> SerializePlayerData(const PlayerData& record);

// Throws PlayerDataFormatError for bytes that are not such a graph. Guids are taken as they
// stand; entries naming assets the registry does not know are the loader's to handle.
PlayerData DeserializePlayerData(std::span<const std::uint8_t> bytes);
