#pragma once
// Whether every picture the design data names is in the art folder and is a picture. The
// game draws a placeholder for one that is not, so these faults warn the game but fail
// `validate`.
#include <filesystem>

#include "engine/assets/AssetDatabase.h"

// The folder the pictures of `contentDir` come from: its own Art folder when it has one,
// else the shipped art.
std::filesystem::path DesignArtFolder(const std::filesystem::path& contentDir);

void CheckArt(const engine::AssetDatabase& database, const std::filesystem::path& artFolder,
              engine::AssetErrors& out);
