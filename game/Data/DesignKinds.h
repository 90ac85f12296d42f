#pragma once
#include <filesystem>
#include <memory>

#include "engine/assets/AssetDatabase.h"

// Registers every design-asset kind of the game with engine::AssetKinds under the name its
// files carry in "kind". Safe to call more than once. Add new kinds here.
void RegisterDesignKinds();

// The engine's shared copy of the design data in `contentDir`, with the kinds registered.
std::shared_ptr<engine::AssetDatabase> LoadDesignData(const std::filesystem::path& contentDir);
