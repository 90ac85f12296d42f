#pragma once
#include <functional>
#include <string>

namespace engine {

// Where rewarded advertisements come from: a script in tests and headless runs, the in-game
// ad screen in the window.
class RewardedBackend {
public:
    using Finish = std::function<void(bool watchedToEnd)>;

    virtual ~RewardedBackend() = default;

    // Starts an advertisement. `finish` is called once, during Show or a later Tick.
    virtual void Show(const std::string& placement, Finish finish) = 0;
    // Once per frame, with the unscaled frame time: ads run on real time, not game time.
    virtual void Tick(float unscaledDeltaTime) {}
    // Drops the running advertisement without answering (the scene it would answer is gone).
    virtual void Abandon() {}
};

}  // namespace engine
