#pragma once
// A timed challenge on an object. Skeleton for now: its fields belong to the challenge work.
#include "engine/assets/Asset.h"

class ChallengeDataSO : public engine::Asset {};
