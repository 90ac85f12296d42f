#include "game/CameraView.h"
