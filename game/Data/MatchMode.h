#pragma once
#include <cstdint>

// Which challenge ladder an object uses: boss fights for dynamic objects.
// MatchManager exposes it as MatchManager::MatchMode.
enum class MatchMode : std::int32_t { normal = 0, bossFight = 1 };
