#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight,
};

// Horizontal (0 left … 1 right) and vertical (0 bottom … 1 top) fractions of an anchor.
Vector2 AnchorFractions(TextAnchor anchor);

// A label. Lines wrap at the box width; "\n" breaks a line.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 40;  // reference pixels
    bool bold = false;
    TextAnchor alignment = TextAnchor::middleCenter;
    bool wrap = true;
    // A dark rim keeps light text readable over the play field.
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.8f};

    Text() { raycastTarget = false; }
};

}  // namespace engine
