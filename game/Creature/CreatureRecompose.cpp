#include "game/Creature/CreatureRecompose.h"

void CreatureRecompose::Recompose(float normalizedSummoning, float) { lastNormalizedSummoning = normalizedSummoning; }
