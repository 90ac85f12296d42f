#pragma once
// The side buttons step aside while a challenge runs, and most of them during bank mode too.
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

class SideButtonVisibility {
public:
    static void HideDuringChallenge(engine::Subscriptions& subscriptions, engine::GameObject* self);
    static void HideDuringBankMode(engine::Subscriptions& subscriptions, engine::GameObject* self);
};
