#include "game/Data/PlayerStats/SummonPowerStatSO.h"
