#pragma once
// The ten-day login prize table. Skeleton for now: its fields belong to the login gifts work.
#include "engine/assets/Asset.h"

class DailyLoginGiftsSO : public engine::Asset {};
