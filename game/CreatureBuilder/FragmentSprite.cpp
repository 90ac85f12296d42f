#include "game/CreatureBuilder/FragmentSprite.h"
