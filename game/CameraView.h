#pragma once
// The orthographic camera of the play field as the game sees it: its half-height. The
// renderer reads it with the camera object's transform.
#include "engine/core/Component.h"

class CameraView : public engine::Component {
public:
    float orthographicSize = 8.5f;
};
