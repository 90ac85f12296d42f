#include "engine/ui/GraphicRaycaster.h"
