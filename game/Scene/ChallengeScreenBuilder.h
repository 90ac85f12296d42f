#pragma once
// The challenge screen: goal popup, the in-challenge timer bar and counter, and the failed
// and completed popups with the reward list and the unlocked object.
namespace engine {
class Canvas;
}

class ChallengeScreenBuilder {
public:
    static engine::Canvas* Build(int sortingOrder = 60);
};
