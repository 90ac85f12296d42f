// The design kinds that layers above the data define, added before main. Built into each
// program that links the game (not into a layer's library, which would drop an object that
// nothing calls), so every design loaded anywhere knows them.
#include "game/Data/DesignKinds.h"
#include "game/Tutorial/TutorialKinds.h"

namespace {

const bool added = (AddDesignKinds(&RegisterTutorialKinds), true);

}  // namespace
