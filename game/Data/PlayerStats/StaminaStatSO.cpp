#include "game/Data/PlayerStats/StaminaStatSO.h"
