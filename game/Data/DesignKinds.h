#pragma once
#include <filesystem>
#include <memory>

#include "engine/assets/AssetDatabase.h"

// Registers every design-asset kind of the game with engine::AssetKinds under the name its
// files carry in "kind", and then those added by AddDesignKinds. Safe to call more than once.
// Add new kinds of the data here.
void RegisterDesignKinds();

// Has every later RegisterDesignKinds also run `registerKinds`: the kinds a layer above the
// data defines (the tutorial's phases). Adding the same function again changes nothing.
void AddDesignKinds(void (*registerKinds)());

// The engine's shared copy of the design data in `contentDir`, with the kinds registered.
std::shared_ptr<engine::AssetDatabase> LoadDesignData(const std::filesystem::path& contentDir);
