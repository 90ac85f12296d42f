#pragma once
// The moment the player's equippables change (one equipped, some combined). The wardrobe popup
// raises it once the record has changed; the wizard's beam and costume hear it from below the
// screens, so its declaration lives beside the equippables' data.
#include "engine/core/Event.h"

class EquippablesPopup;

struct EquippableChanges {
    // Raised by equipping and combining, after the record has changed.
    static inline engine::OwnedEvent<EquippablesPopup> OnEquippableChanged;
};
