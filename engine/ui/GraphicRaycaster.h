#pragma once

#include "engine/core/Component.h"

namespace engine {

// Lets the pointer reach the graphics of a nested sorting canvas on the same object
// (root canvases always take hits).
class GraphicRaycaster : public Component {};

}  // namespace engine
