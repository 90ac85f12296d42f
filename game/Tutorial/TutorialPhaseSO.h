#pragma once
// One phase of the first-time tutorial. Skeleton for now: its fields belong to the tutorial work.
#include "engine/assets/Asset.h"

class TutorialPhaseSO : public engine::Asset {};
