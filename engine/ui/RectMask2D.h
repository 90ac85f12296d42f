#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the drawing and the pointer hits of everything below to its box.
class RectMask2D : public Component {};

}  // namespace engine
