/*
 * Splits an anchor's enum value into column and row, so the enum's order matters: lowerLeft, 6,
 * gives (0, 0).
 */
#include "engine/ui/Text.h"

namespace engine {

Vector2 AnchorFractions(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace engine
